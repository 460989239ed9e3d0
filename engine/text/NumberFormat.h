#pragma once

#include <string>
#include <string_view>

#include "engine/text/CultureInfo.h"

namespace engine {

/// Numbers written with a number format, as the game's original runtime writes them: the standard specifiers
/// (a letter and an optional precision of up to nine digits: N, F, D, G, R, E, X; D and X only for integers,
/// R only for floating-point values) here, every other format as a custom pattern (CustomNumberFormat). An
/// empty format is "G" for integers and the shortest round-trip text for floating-point values.
class NumberFormat {
public:
    /// An integer given by its sign and magnitude, so that every 64-bit value, signed or not, has one; `bits`
    /// is the width of its type, which X writes in two's complement.
    static std::string Integer(bool negative, unsigned long long magnitude, int bits, std::string_view format,
                               const CultureInfo& culture);
    /// A double, or a float when isFloat (its shortest texts and its custom pre-rounding to 7 digits).
    static std::string Real(double value, bool isFloat, std::string_view format, const CultureInfo& culture);

    /// Throws std::invalid_argument naming the format and what is wrong with it.
    [[noreturn]] static void Refuse(std::string_view format, const char* why);
};

}  // namespace engine
