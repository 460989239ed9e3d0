#include "sdk/Identifier.h"

namespace sdk {

std::string Identifier::Mask(const std::string& id) {
    constexpr std::size_t kShown = 4;
    // A short identifier shown "in part" would be shown in full.
    if (id.size() <= kShown) return "***";
    return "***" + id.substr(id.size() - kShown);
}

}  // namespace sdk
