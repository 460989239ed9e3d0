#pragma once

#include <string>

namespace sdk {

/// Why a consent update, form load or form show failed.
struct FormError {
    int ErrorCode = 0;    ///< the service's code
    std::string Message;  ///< what went wrong

    /// The error's own name, as the service prints it.
    std::string ToString() const { return "sdk.consent.FormError"; }
};

}  // namespace sdk
