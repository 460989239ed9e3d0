#include "engine/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace engine {

namespace {

// Significant digits a custom pattern sees of a double / a float, and the longest shortest-round-trip
// exponent before the general format switches to E notation.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A decimal number as 0.d1 d2 d3 ... x 10^scale; no leading or trailing zero digits, zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    char DigitAt(std::size_t index) const { return index < digits.size() ? digits[index] : '0'; }
};

void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Reads the "d.ddde+xx" text of std::to_chars in scientific form.
Decimal FromScientific(const char* first, const char* last, bool negative) {
    Decimal d;
    d.negative = negative;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    }
    int exponent = 0;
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
    TrimTrailingZeros(d);
    return d;
}

// Every digit of the binary value: a double's exact expansion has at most 767 significant digits.
Decimal ExactDigits(double value) {
    char buffer[800];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 766);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

Decimal ShortestDigits(double value, bool isFloat) {
    char buffer[64];
    const auto result =
        isFloat
            ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                            std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(buffer, result.ptr, std::signbit(value));
}

Decimal IntegerDigits(long long value) {
    Decimal d;
    d.negative = value < 0;
    // Through unsigned so that the most negative value has a magnitude too.
    unsigned long long magnitude = d.negative ? 0ull - static_cast<unsigned long long>(value) : value;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    if (magnitude == 0) {
        d.digits.clear();
        d.scale = 0;
    }
    TrimTrailingZeros(d);
    return d;
}

// Keeps the first `count` digits, rounding half away from zero; the digits are exact, so a '5' with nothing
// after it is a true tie.
void RoundAt(Decimal& d, int count) {
    if (d.IsZero()) return;
    if (count < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    if (static_cast<std::size_t>(count) >= d.digits.size()) return;
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        }
    }
    TrimTrailingZeros(d);
}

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
        for (int i = 0; i < d.scale; ++i) whole.push_back(d.DigitAt(i));
    } else {
        whole = "0";
    }
    std::string out;
    if (d.negative) out += c.negativeSign;
    if (grouped) {
        AppendGrouped(out, whole, c);
    } else {
        out += whole;
    }
    if (decimals > 0) {
        out += c.decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            const int index = d.scale + i;
            out.push_back(index < 0 ? '0' : d.DigitAt(index));
        }
    }
    return out;
}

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
        for (int i = wholeDigits; i < 0; ++i) out.push_back('0');
        while (next < d.digits.size()) out.push_back(d.digits[next++]);
    }
    if (scientific) out += ExponentText(d.IsZero() ? 0 : d.scale - 1, exponentLetter, 2);
    return out;
}

std::string ScientificText(Decimal d, int precision, char letter, const CultureInfo& c) {
    RoundAt(d, precision + 1);
    std::string out;
    if (d.negative) out += c.negativeSign;
    out.push_back(d.IsZero() ? '0' : d.DigitAt(0));
    if (precision > 0) {
        out += c.decimalSeparator;
        for (int i = 1; i <= precision; ++i) out.push_back(d.DigitAt(i));
    }
    return out + ExponentText(d.IsZero() ? 0 : d.scale - 1, letter, 3);
}

std::string HexText(long long value, int bits, int precision, bool upper) {
    unsigned long long v = static_cast<unsigned long long>(value);
    if (bits < 64) v &= (1ull << bits) - 1;
    const char* symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), symbols[v & 15]);
        v >>= 4;
    } while (v != 0);
    while (static_cast<int>(out.size()) < precision) out.insert(out.begin(), '0');
    return out;
}

[[noreturn]] void BadFormat(std::string_view format, const char* why) {
    throw std::invalid_argument("number format \"" + std::string(format) + "\": " + why);
}

// A standard format is one letter and an optional precision of up to nine digits; anything else is custom.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 10) return false;
    const char first = format[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return false;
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
    if (precision > 1000) BadFormat(format, "precision above 1000");
    return precision;
}

enum class NumberKind { Integer, Float, Double };

std::string StandardText(Decimal d, NumberKind kind, long long integer, int bits, char letter, int precision,
                         std::string_view format, const CultureInfo& c) {
    precision = CappedPrecision(precision, format);
    const bool isInteger = kind == NumberKind::Integer;
    switch (letter) {
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            const int decimals = precision < 0 ? c.numberDecimalDigits : precision;
            RoundAt(d, d.scale + decimals);
            return FixedText(d, decimals, letter == 'N' || letter == 'n', c);
        }
        case 'D':
        case 'd': {
            if (!isInteger) BadFormat(format, "D is for integers only");
            std::string digits =
                d.IsZero() ? "0" : d.digits + std::string(d.scale - static_cast<int>(d.digits.size()), '0');
            while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
            return (d.negative ? c.negativeSign : "") + digits;
        }
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            const bool roundTrip = letter == 'R' || letter == 'r' || precision <= 0;
            int maxDigits;
            if (isInteger) {
                maxDigits = roundTrip ? std::max(1, d.scale) : precision;
                if (!roundTrip) RoundAt(d, precision);
            } else if (roundTrip) {
                // A shortest text longer than the usual precision stays fixed up to its own length, so that
                // 16777216f reads "16777216" while 1E+07 still switches.
                maxDigits = std::max(static_cast<int>(d.digits.size()),
                                     kind == NumberKind::Float ? kFloatDigits : kDoubleDigits);
            } else {
                RoundAt(d, precision);
                maxDigits = precision;
            }
            return GeneralText(d, maxDigits, letter == 'g' || letter == 'r' ? 'e' : 'E', c);
        }
        case 'E':
        case 'e':
            return ScientificText(d, precision < 0 ? 6 : precision, letter, c);
        case 'X':
        case 'x':
            if (!isInteger) BadFormat(format, "X is for integers only");
            return HexText(integer, bits, precision, letter == 'X');
        default:
            BadFormat(format, "unknown format specifier");
    }
}

// Splits a custom pattern into its ';' sections, leaving quoted and escaped semicolons inside.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (ch == '\\') {
            ++i;
        } else if (ch == '\'' || ch == '"') {
            const std::size_t close = format.find(ch, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
        } else if (ch == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// The runtime falls back to the first section when the wanted one is missing or empty.
int SectionIndex(const std::vector<std::string_view>& sections, int wanted) {
    if (wanted < static_cast<int>(sections.size()) && !sections[wanted].empty()) return wanted;
    return 0;
}

// What a section's placeholders ask for.
struct PatternShape {
    int digitCount = 0;          // '0' and '#' placeholders
    int decimalPos = -1;         // placeholders before the first '.'
    int firstZero = 0x7FFFFFFF;  // index of the first '0'
    int lastZero = 0;            // one past the last '0'
    bool grouped = false;        // a ',' between whole-number placeholders
    int scaleAdjust = 0;         // '%' multiplies by 100, ',' before the point divides by 1000
    bool scientific = false;     // an "E0", "E+0" or "E-0" (or lower-case) exponent part
};

// The length of an exponent part at i ("E0", "e+00", "E-0"...), or 0 when the 'E' there is a plain letter.
std::size_t ExponentLength(std::string_view section, std::size_t i) {
    std::size_t j = i + 1;
    if (j < section.size() && (section[j] == '+' || section[j] == '-')) ++j;
    if (j >= section.size() || section[j] != '0') return 0;
    while (j < section.size() && section[j] == '0') ++j;
    return j - i;
}

PatternShape Shape(std::string_view section) {
    PatternShape s;
    int thousandPos = -1;
    int thousandCount = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char ch = section[i];
        switch (ch) {
            case '#':
                ++s.digitCount;
                break;
            case '0':
                if (s.firstZero == 0x7FFFFFFF) s.firstZero = s.digitCount;
                ++s.digitCount;
                s.lastZero = s.digitCount;
                break;
            case '.':
                if (s.decimalPos < 0) s.decimalPos = s.digitCount;
                break;
            case ',':
                if (s.digitCount > 0 && s.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == s.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        s.grouped = true;
                    }
                    thousandPos = s.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                s.scaleAdjust += 2;
                break;
            case 'E':
            case 'e':
                // The exponent's zeros are its own digits, not placeholders of the number.
                if (const std::size_t length = ExponentLength(section, i); length > 0) {
                    s.scientific = true;
                    i += length - 1;
                }
                break;
            case '\'':
            case '"': {
                const std::size_t close = section.find(ch, i + 1);
                i = close == std::string_view::npos ? section.size() : close;
                break;
            }
            case '\\':
                ++i;
                break;
            default:
                break;
        }
    }
    if (s.decimalPos < 0) s.decimalPos = s.digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == s.decimalPos) {
            s.scaleAdjust -= thousandCount * 3;
        } else {
            s.grouped = true;
        }
    }
    return s;
}

std::string CustomText(Decimal number, bool isFloating, std::string_view format, const CultureInfo& c) {
    if (format.size() > 4096) BadFormat(format, "pattern too long");
    const std::vector<std::string_view> sections = Sections(format);
    int section = SectionIndex(sections, number.IsZero() ? 2 : number.negative ? 1 : 0);
    PatternShape shape;
    for (;;) {
        shape = Shape(sections[section]);
        if (!number.IsZero()) {
            number.scale += shape.scaleAdjust;
            // In E notation the placeholders hold the leading significant digits, wherever the point is.
            RoundAt(number,
                    shape.scientific ? shape.digitCount : number.scale + shape.digitCount - shape.decimalPos);
            if (number.IsZero()) {
                const int zeroSection = SectionIndex(sections, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        break;
    }
    // Integers have no negative zero; floating-point values keep their sign, as the runtime does.
    if (number.IsZero() && !isFloating) number.negative = false;

    const int firstDigit = shape.firstZero < shape.decimalPos ? shape.decimalPos - shape.firstZero : 0;
    const int lastDigit = shape.lastZero > shape.decimalPos ? shape.decimalPos - shape.lastZero : 0;
    // digPos counts the whole-number places still to write; adjust is how many whole digits exceed the
    // placeholders (positive) or how many placeholders have no digit (negative).
    int digPos = shape.scientific ? shape.decimalPos : std::max(number.scale, shape.decimalPos);
    int adjust = shape.scientific ? 0 : number.scale - shape.decimalPos;
    bool exponentPending = shape.scientific;

    // Positions (counted from the decimal point) after which a group separator goes, highest last.
    std::vector<int> separatorAt;
    if (shape.grouped && !c.groupSeparator.empty() && c.groupSize > 0) {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int at = c.groupSize; numDigits > at; at += c.groupSize) separatorAt.push_back(at);
    }
    auto maybeSeparator = [&](std::string& out) {
        if (!separatorAt.empty() && digPos > 1 && digPos == separatorAt.back() + 1) {
            out += c.groupSeparator;
            separatorAt.pop_back();
        }
    };

    std::string out;
    std::size_t cur = 0;
    auto hasDigit = [&] { return cur < number.digits.size(); };
    bool decimalWritten = false;
    const std::string_view src = sections[section];
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char ch = src[i];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More whole digits than placeholders: they all go out at the first placeholder.
            while (adjust > 0) {
                out.push_back(hasDigit() ? number.digits[cur++] : '0');
                maybeSeparator(out);
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit = 0;
                if (adjust < 0) {
                    ++adjust;
                    digit = digPos <= firstDigit ? '0' : 0;
                } else if (hasDigit()) {
                    digit = number.digits[cur++];
                } else {
                    digit = digPos > lastDigit ? '0' : 0;
                }
                if (digit != 0) {
                    out.push_back(digit);
                    maybeSeparator(out);
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                if (lastDigit < 0 || (shape.decimalPos < shape.digitCount && hasDigit())) {
                    out += c.decimalSeparator;
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case 'E':
            case 'e': {
                const std::size_t length = ExponentLength(src, i);
                if (length == 0 || !exponentPending) {
                    // A plain letter, or a second exponent part, which is copied as it stands.
                    out.push_back(ch);
                    if (length > 0) {
                        out.append(src.substr(i + 1, length - 1));
                        i += length - 1;
                    }
                    break;
                }
                exponentPending = false;
                const std::string_view part = src.substr(i + 1, length - 1);
                const bool plus = part.front() == '+';
                const int minDigits =
                    std::min<int>(10, static_cast<int>(part.size()) - (part.front() == '0' ? 0 : 1));
                const int exponent = number.IsZero() ? 0 : number.scale - shape.decimalPos;
                out.push_back(ch);
                if (exponent < 0)
                    out += c.negativeSign;
                else if (plus)
                    out.push_back('+');
                std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
                if (static_cast<int>(digits.size()) < minDigits)
                    digits.insert(0, minDigits - digits.size(), '0');
                out += digits;
                i += length - 1;
                break;
            }
            case '\'':
            case '"': {
                const std::size_t close = src.find(ch, i + 1);
                const std::size_t end = close == std::string_view::npos ? src.size() : close;
                out.append(src.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < src.size()) out.push_back(src[++i]);
                break;
            default:
                out.push_back(ch);
                break;
        }
    }
    if (number.negative && section == 0 && (!number.IsZero() || !out.empty())) out.insert(0, c.negativeSign);
    return out;
}

std::string SpecialText(double value, const CultureInfo& c) {
    if (std::isnan(value)) return c.nanSymbol;
    return value > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol;
}

// Width of a text in code points, for alignment of UTF-8 texts.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char ch : text) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
    }
    return count;
}

[[noreturn]] void BadComposite(std::string_view composite, std::size_t at, const std::string& why) {
    throw std::invalid_argument("composite text \"" + std::string(composite) + "\" at " + std::to_string(at) +
                                ": " + why);
}

}  // namespace

std::string TextFormat::Integer(long long value, int bits, std::string_view format,
                                const CultureInfo& culture) {
    char letter = 'G';
    int precision = -1;
    if (format.empty() || ParseStandard(format, letter, precision)) {
        return StandardText(IntegerDigits(value), NumberKind::Integer, value, bits, letter, precision, format,
                            culture);
    }
    return CustomText(IntegerDigits(value), false, format, culture);
}

std::string TextFormat::Real(double value, bool isFloat, std::string_view format,
                             const CultureInfo& culture) {
    if (!std::isfinite(value)) return SpecialText(value, culture);
    const NumberKind kind = isFloat ? NumberKind::Float : NumberKind::Double;
    char letter = 'R';
    int precision = -1;
    if (format.empty() || ParseStandard(format, letter, precision)) {
        const bool shortest =
            letter == 'R' || letter == 'r' || ((letter == 'G' || letter == 'g') && precision <= 0);
        const Decimal digits = shortest ? ShortestDigits(value, isFloat) : ExactDigits(value);
        return StandardText(digits, kind, 0, 64, letter, precision, format, culture);
    }
    Decimal digits = ExactDigits(value);
    RoundAt(digits, isFloat ? kFloatDigits : kDoubleDigits);
    return CustomText(digits, true, format, culture);
}

std::string TextFormat::Arg::Render(std::string_view format, const CultureInfo& culture) const {
    switch (kind_) {
        case Kind::Integer:
            return Integer(integer_, bits_, format, culture);
        case Kind::Bool:
            return integer_ != 0 ? "True" : "False";
        case Kind::Float:
            return Real(real_, true, format, culture);
        case Kind::Double:
            return Real(real_, false, format, culture);
        case Kind::Text:
            return std::string(text_);
    }
    return {};
}

std::string TextFormat::Composite(const CultureInfo& culture, std::string_view composite,
                                  const std::vector<Arg>& args) {
    std::string out;
    const std::size_t n = composite.size();
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < n && composite[i] == ' ') ++i;
    };
    auto readNumber = [&](const char* what) {
        if (i >= n || composite[i] < '0' || composite[i] > '9')
            BadComposite(composite, i, std::string("expected ") + what);
        long long value = 0;
        while (i < n && composite[i] >= '0' && composite[i] <= '9') {
            value = value * 10 + (composite[i++] - '0');
            if (value > 1000000) BadComposite(composite, i, std::string(what) + " too large");
        }
        return static_cast<int>(value);
    };
    while (i < n) {
        const char ch = composite[i];
        if (ch == '}') {
            if (i + 1 < n && composite[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            BadComposite(composite, i, "unmatched '}' (write \"}}\" for a brace)");
        }
        if (ch != '{') {
            out.push_back(ch);
            ++i;
            continue;
        }
        if (i + 1 < n && composite[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        // Blanks may follow the index but not precede it: "{ 0}" is malformed, as in the original runtime.
        const int index = readNumber("an argument index");
        skipSpaces();
        int alignment = 0;
        if (i < n && composite[i] == ',') {
            ++i;
            skipSpaces();
            const bool left = i < n && composite[i] == '-';
            if (left) ++i;
            alignment = readNumber("an alignment");
            if (left) alignment = -alignment;
            skipSpaces();
        }
        std::string_view itemFormat;
        if (i < n && composite[i] == ':') {
            const std::size_t start = ++i;
            while (i < n && composite[i] != '}') {
                if (composite[i] == '{') BadComposite(composite, i, "'{' inside a format item");
                ++i;
            }
            itemFormat = composite.substr(start, i - start);
        }
        if (i >= n || composite[i] != '}') BadComposite(composite, i, "format item not closed with '}'");
        ++i;
        if (index >= static_cast<int>(args.size())) {
            BadComposite(
                composite, i,
                "index " + std::to_string(index) + " but " + std::to_string(args.size()) + " argument(s)");
        }
        std::string text = args[index].Render(itemFormat, culture);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t length = CodePoints(text);
        if (length < width) {
            const std::string padding(width - length, ' ');
            text = alignment < 0 ? text + padding : padding + text;
        }
        out += text;
    }
    return out;
}

std::string ToText(float value) {
    return TextFormat::Real(value, true, "", CultureInfo::CurrentCulture());
}

std::string ToText(double value) {
    return TextFormat::Real(value, false, "", CultureInfo::CurrentCulture());
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string FormatNumber(double value, std::string_view format, const CultureInfo& culture) {
    return TextFormat::Real(value, false, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const CultureInfo& culture) {
    return TextFormat::Real(value, true, format, culture);
}

}  // namespace engine
