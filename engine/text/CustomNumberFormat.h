#pragma once

#include <string>
#include <string_view>

#include "engine/text/CultureInfo.h"
#include "engine/text/Decimal.h"

namespace engine {

/// Custom number patterns: '0' and '#' placeholders, '.', ',' (groups, or a division by 1000 before the
/// point), '%', exponent parts ("E+00"), quoted literals and '\' escapes, in up to three ';'-separated
/// sections (positive; negative; zero), as the game's original runtime reads them.
class CustomNumberFormat {
public:
    /// The number written with the pattern; isFloating keeps the sign of a value that rounds to zero.
    /// Throws std::invalid_argument for a pattern longer than 4096 characters.
    static std::string Write(Decimal number, bool isFloating, std::string_view format, const CultureInfo& c);
};

}  // namespace engine
