#pragma once

#include <string>

namespace sdk {

/// Facts about the response that filled a load.
struct ResponseInfo {
    std::string ResponseId;    ///< a number the SDK gives each response
    std::string AdapterClass;  ///< the adapter that served it

    /// "{ResponseId: ..., Adapter: ...}".
    std::string ToString() const { return "{ResponseId: " + ResponseId + ", Adapter: " + AdapterClass + "}"; }
};

}  // namespace sdk
