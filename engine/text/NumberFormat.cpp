/*
 * Writes integers and floating-point numbers as text by a format string and a culture. Integer and
 * Real turn the value into a Decimal; an empty format or a letter with optional digits goes to
 * StandardText, and other formats go to CustomNumberFormat. Real must choose the digits before
 * formatting: the shortest round-trip digits for R and for G without a precision, the exact
 * expansion otherwise. Rounding then happens on decimal digits, and a format that cannot be used
 * ends in Refuse, which throws.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/text/CustomNumberFormat.h"
#include "engine/text/Decimal.h"

namespace engine {

namespace {

// Significant digits a custom pattern sees of a double / a float, and the longest shortest-round-trip
// exponent before the general format switches to E notation.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A separator goes where the digits left are a multiple of the group size: in 1234567 before the 2
// and the 5, giving 1,234,567 with ',' and 3. A group size of zero or less becomes the whole
// length, so no separator is written.
void AppendGrouped(std::string& out, const std::string& whole, const CultureInfo& c) {
    const int size = c.groupSize > 0 ? c.groupSize : static_cast<int>(whole.size());
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % size == 0) out += c.groupSeparator;
        out.push_back(whole[i]);
    }
}

// Fixed-point text of an already rounded number: whole digits, then `decimals` fraction digits.
std::string FixedText(const Decimal& d, int decimals, bool grouped, const CultureInfo& c) {
    std::string whole;
    if (d.scale > 0) {
        // DigitAt supplies the trimmed zeros: 1200 is stored as "12" with scale 4.
        for (int i = 0; i < d.scale; ++i) whole.push_back(d.DigitAt(i));
    } else {
        whole = "0";
    }
    std::string out;
    // RoundAt keeps the sign, so -0.001 with two decimals writes a negative zero, "-0.00" in
    // en-US.
    if (d.negative) out += c.negativeSign;
    if (grouped) {
        AppendGrouped(out, whole, c);
    } else {
        out += whole;
    }
    if (decimals > 0) {
        out += c.decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            // Negative while still in the zeros after the point: 0.05 has scale -1, so the first
            // decimal is '0' and the second is digit 0, the '5'.
            const int index = d.scale + i;
            out.push_back(index < 0 ? '0' : d.DigitAt(index));
        }
    }
    return out;
}

// The exponent's sign is a plain '-' or '+', not the culture's negativeSign.
std::string ExponentText(int exponent, char letter, int minDigits) {
    std::string out(1, letter);
    out.push_back(exponent < 0 ? '-' : '+');
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return out + digits;
}

// The general format: fixed while the exponent fits maxDigits and is not below -4, E notation otherwise.
std::string GeneralText(const Decimal& d, int maxDigits, char exponentLetter, const CultureInfo& c) {
    std::string out;
    if (d.negative) out += c.negativeSign;
    int wholeDigits = d.scale;
    // The scale is the exponent plus one, so the limit of -4 reads as -3 here: 0.0001 has scale -3
    // and stays fixed, while 0.00001 has scale -4 and becomes 1E-05.
    const bool scientific = wholeDigits > maxDigits || wholeDigits < -3;
    if (scientific) wholeDigits = 1;
    std::size_t next = 0;
    if (wholeDigits > 0) {
        for (int i = 0; i < wholeDigits; ++i) out.push_back(d.DigitAt(next++));
    } else {
        out.push_back('0');
    }
    if (next < d.digits.size() || wholeDigits < 0) {
        out += c.decimalSeparator;
        // Writes the zeros between the point and the first digit, three for 0.0001; with
        // scientific form wholeDigits is 1 and none are written.
        for (int i = wholeDigits; i < 0; ++i) out.push_back('0');
        while (next < d.digits.size()) out.push_back(d.digits[next++]);
    }
    if (scientific) out += ExponentText(d.IsZero() ? 0 : d.scale - 1, exponentLetter, 2);
    return out;
}

std::string ScientificText(Decimal d, int precision, char letter, const CultureInfo& c) {
    // One digit stands before the point, hence the extra one: 1234.5 with precision 2 keeps "123"
    // and writes 1.23E+003.
    d.RoundAt(precision + 1);
    std::string out;
    if (d.negative) out += c.negativeSign;
    out.push_back(d.IsZero() ? '0' : d.DigitAt(0));
    if (precision > 0) {
        out += c.decimalSeparator;
        for (int i = 1; i <= precision; ++i) out.push_back(d.DigitAt(i));
    }
    return out + ExponentText(d.IsZero() ? 0 : d.scale - 1, letter, 3);
}

std::string HexText(unsigned long long v, int bits, int precision, bool upper) {
    // Cuts the sign extension to the type's width, so -1 in 8 bits gives FF, not sixteen F's. A
    // 64-bit shift would be undefined, so the full width skips the mask.
    if (bits < 64) v &= (1ull << bits) - 1;
    const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // Runs at least once, so zero writes "0".
    do {
        out.insert(out.begin(), symbols[v & 15]);
        v >>= 4;
    } while (v != 0);
    while (static_cast<int>(out.size()) < precision) out.insert(out.begin(), '0');
    return out;
}

// A standard format is one letter and an optional precision of up to nine digits; anything else is custom.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    // The length limit also keeps the precision within int, as 999999999 is the largest it can
    // reach.
    if (format.empty() || format.size() > 10) return false;
    const char first = format[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return false;
    // -1 means no precision was given, which differs from 0: "F0" writes no decimals, "F" uses the
    // culture's numberDecimalDigits.
    precision = -1;
    if (format.size() == 1) {
        letter = first;
        return true;
    }
    int value = 0;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return false;
        value = value * 10 + (format[i] - '0');
    }
    letter = first;
    precision = value;
    return true;
}

// Digits and fraction digits are capped so that a wild precision cannot ask for gigabytes of zeros.
int CappedPrecision(int precision, std::string_view format) {
    if (precision > 1000) NumberFormat::Refuse(format, "precision above 1000");
    return precision;
}

enum class NumberKind { Integer, Float, Double };

// `bits` and `twosComplement` are the integer's width and its bits, for X.
std::string StandardText(Decimal d, NumberKind kind, unsigned long long twosComplement, int bits, char letter,
                         int precision, std::string_view format, const CultureInfo& c) {
    precision = CappedPrecision(precision, format);
    const bool isInteger = kind == NumberKind::Integer;
    switch (letter) {
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            const int decimals = precision < 0 ? c.numberDecimalDigits : precision;
            // Whole digits plus decimals is the count to keep. It can fall below zero, as for
            // 0.0004 with F2 (-3 + 2), and RoundAt then leaves zero.
            d.RoundAt(d.scale + decimals);
            return FixedText(d, decimals, letter == 'N' || letter == 'n', c);
        }
        case 'D':
        case 'd': {
            if (!isInteger) NumberFormat::Refuse(format, "D is for integers only");
            // Puts back the zeros trimmed from the integer. Its scale is never less than its digit
            // count, so the repeat count is not negative. Padding comes before the sign, so -5
            // with D3 is -005.
            std::string digits =
                d.IsZero() ? "0" : d.digits + std::string(d.scale - static_cast<int>(d.digits.size()), '0');
            while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            return (d.negative ? c.negativeSign : "") + digits;
        }
        case 'R':
        case 'r':
            // The round-trip text is a floating-point notion: the runtime refuses it for an integer.
            if (isInteger) NumberFormat::Refuse(format, "R is for floating-point numbers only");
            [[fallthrough]];
        case 'G':
        case 'g': {
            // R ignores a precision, and G0 behaves as G.
            const bool roundTrip = letter == 'R' || letter == 'r' || precision <= 0;
            int maxDigits;
            if (isInteger) {
                // With the limit equal to the integer's own length, plain G never switches to E
                // notation; the 1 covers zero, whose scale is 0.
                maxDigits = roundTrip ? std::max(1, d.scale) : precision;
                if (!roundTrip) d.RoundAt(precision);
            } else if (roundTrip) {
                // A shortest text longer than the usual precision stays fixed up to its own length, so that
                // 16777216f reads "16777216" while 1E+07 still switches.
                maxDigits = std::max(static_cast<int>(d.digits.size()),
                                     kind == NumberKind::Float ? kFloatDigits : kDoubleDigits);
            } else {
                // Rounded before GeneralText compares the scale, because a carry can raise it:
                // 99.9 with G2 becomes 100, scale 3, and writes 1E+02.
                d.RoundAt(precision);
                maxDigits = precision;
            }
            return GeneralText(d, maxDigits, letter == 'g' || letter == 'r' ? 'e' : 'E', c);
        }
        case 'E':
        case 'e':
            return ScientificText(d, precision < 0 ? 6 : precision, letter, c);
        case 'X':
        case 'x':
            if (!isInteger) NumberFormat::Refuse(format, "X is for integers only");
            return HexText(twosComplement, bits, precision, letter == 'X');
        default:
            NumberFormat::Refuse(format, "unknown format specifier");
    }
}

std::string SpecialText(double value, const CultureInfo& c) {
    if (std::isnan(value)) return c.nanSymbol;
    return value > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
}

}  // namespace

void NumberFormat::Refuse(std::string_view format, const char* why) {
    throw std::invalid_argument("number format \"" + std::string(format) + "\": " + why);
}

std::string NumberFormat::Integer(bool negative, unsigned long long magnitude, int bits,
                                  std::string_view format, const CultureInfo& culture) {
    const Decimal digits = Decimal::OfInteger(negative, magnitude);
    char letter = 'G';
    int precision = -1;
    if (format.empty() || ParseStandard(format, letter, precision)) {
        // Unsigned subtraction wraps modulo 2^64, which gives the two's complement bits even for
        // the most negative 64-bit value.
        const unsigned long long twosComplement = negative ? 0ull - magnitude : magnitude;
        return StandardText(digits, NumberKind::Integer, twosComplement, bits, letter, precision, format,
                            culture);
    }
    return CustomNumberFormat::Write(digits, false, format, culture);
}

std::string NumberFormat::Real(double value, bool isFloat, std::string_view format,
                               const CultureInfo& culture) {
    // Tested before the format is parsed, so NaN and the infinities write their symbol whatever
    // the format says.
    if (!std::isfinite(value)) return SpecialText(value, culture);
    const NumberKind kind = isFloat ? NumberKind::Float : NumberKind::Double;
    char letter = 'R';
    int precision = -1;
    if (format.empty() || ParseStandard(format, letter, precision)) {
        // Must agree with roundTrip in StandardText, which takes its digit limit from the digits'
        // length; the exact expansion would make that limit far too long.
        const bool shortest =
            letter == 'R' || letter == 'r' || ((letter == 'G' || letter == 'g') && precision <= 0);
        // Exact digits make F round the true binary value: 2.675 is stored slightly below that, so
        // F2 gives 2.67.
        const Decimal digits = shortest ? Decimal::Shortest(value, isFloat) : Decimal::Exact(value);
        // The 0 and 64 are not used: X, their one reader, refuses floating-point kinds first.
        return StandardText(digits, kind, 0, 64, letter, precision, format, culture);
    }
    Decimal digits = Decimal::Exact(value);
    // Hides binary noise before the pattern rounds again, so results can differ from F: 2.675
    // becomes exactly 2.675 at 15 digits, and "0.00" then writes 2.68.
    digits.RoundAt(isFloat ? kFloatDigits : kDoubleDigits);
    return CustomNumberFormat::Write(digits, true, format, culture);
}

}  // namespace engine
