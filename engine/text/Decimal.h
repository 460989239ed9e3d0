#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// A decimal number as 0.d1 d2 d3 ... x 10^scale, the form every number format writes from: no leading or
/// trailing zero digits, and zero has no digits at all (its sign is kept, for the negative zero of floats).
struct Decimal {
    bool negative = false;  ///< the sign, kept for a zero too
    std::string digits;     ///< the significant digits, '1' to '9' at both ends
    int scale = 0;          ///< where the decimal point goes: the number of whole digits when positive

    bool IsZero() const { return digits.empty(); }
    /// The digit at index, or '0' beyond the last one.
    char DigitAt(std::size_t index) const { return index < digits.size() ? digits[index] : '0'; }

    /// Every digit of the binary value: a double's exact expansion has at most 767 significant digits.
    static Decimal Exact(double value);
    /// The shortest digits that read back as the same double, or as the same float when isFloat.
    static Decimal Shortest(double value, bool isFloat);
    /// The digits of an integer given by its sign and magnitude.
    static Decimal OfInteger(bool negative, unsigned long long magnitude);

    /// Keeps the first `count` digits, rounding half away from zero; a count below zero leaves zero. The
    /// digits are exact, so a '5' with nothing after it is a true tie.
    void RoundAt(int count);

private:
    void TrimTrailingZeros();
    // Reads the "d.ddde+xx" text of std::to_chars in scientific form.
    static Decimal FromScientific(const char* first, const char* last, bool negative);
};

}  // namespace engine
