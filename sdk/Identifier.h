#pragma once

#include <string>

namespace sdk {

/// How service identifiers (ad units, keys) appear in logs and the transcript: never in full.
class Identifier {
public:
    /// "***" followed by the last four characters, or "***" alone for a text of four characters or fewer.
    static std::string Mask(const std::string& id);
};

}  // namespace sdk
