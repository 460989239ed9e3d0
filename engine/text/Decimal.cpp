/*
 * Converts doubles and integers to decimal digits with a scale, and rounds in decimal.
 * Floating-point values are printed by std::to_chars and read back by FromScientific; integers go
 * through std::to_string. Trailing zeros are trimmed after conversion and rounding, so a zero has
 * no digits and scale 0.
 */
#include "engine/text/Decimal.h"

#include <charconv>
#include <cmath>

namespace engine {

void Decimal::TrimTrailingZeros() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) scale = 0;
}

Decimal Decimal::FromScientific(const char* first, const char* last, bool negative) {
    Decimal d;
    d.negative = negative;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    }
    int exponent = 0;
    // std::from_chars rejects a leading '+', so it is skipped. "1.25e+02" gives digits "125" and
    // scale 3, or 0.125 x 10^3.
    if (p != last) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exponent);
    d.scale = exponent + 1;
    // to_chars writes a lone "0" for zero.
    std::size_t leading = 0;
    while (leading < d.digits.size() && d.digits[leading] == '0') ++leading;
    if (leading == d.digits.size()) {
        d.digits.clear();
        d.scale = 0;
        return d;
    }
    d.TrimTrailingZeros();
    return d;
}

Decimal Decimal::Exact(double value) {
    // One digit before the point and 766 after it make 767, leaving room for the point and
    // exponent.
    char buffer[800];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 766);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

Decimal Decimal::Shortest(double value, bool isFloat) {
    char buffer[64];
    // The float overload matters: 0.1f gives "1", while its value as a double would need many more
    // digits.
    const auto result =
        isFloat
            ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                            std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

Decimal Decimal::OfInteger(bool negative, unsigned long long magnitude) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // Taken before trimming: 1200 becomes "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    if (magnitude == 0) {
        d.digits.clear();
        d.scale = 0;
    }
    d.TrimTrailingZeros();
    return d;
}

void Decimal::RoundAt(int count) {
    if (IsZero()) return;
    if (count < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    if (static_cast<std::size_t>(count) >= digits.size()) return;
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // The carry ran past the first digit: 9.99 kept to two digits becomes "100" with scale
            // 2, trimmed to "1", or 10. With count 0, 0.7 becomes 1 the same way.
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    TrimTrailingZeros();
}

}  // namespace engine
