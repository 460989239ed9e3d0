#pragma once

#include <string>
#include <vector>

namespace sdk {

/// One request for an ad; every load takes a fresh one.
struct AdRequest {
    std::vector<std::string> Keywords;  ///< targeting hints; the stand-in ignores them
};

}  // namespace sdk
