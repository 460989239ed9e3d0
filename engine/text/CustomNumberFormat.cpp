#include "engine/text/CustomNumberFormat.h"

#include <algorithm>
#include <vector>

#include "engine/text/NumberFormat.h"
#include "engine/text/QuotedLiteral.h"

namespace engine {

namespace {

// Splits a custom pattern into its ';' sections, leaving quoted and escaped semicolons inside.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char ch = format[i];
        if (ch == '\\') {
            ++i;
        } else if (ch == '\'' || ch == '"') {
            i = QuotedLiteral::Scan(format, i, QuotedLiteral::Backslash::Plain).end - 1;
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
            case '"':
                i = QuotedLiteral::Scan(section, i, QuotedLiteral::Backslash::Plain).end - 1;
                break;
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
}  // namespace

std::string CustomNumberFormat::Write(Decimal number, bool isFloating, std::string_view format,
                                      const CultureInfo& c) {
    if (format.size() > 4096) NumberFormat::Refuse(format, "pattern too long");
    const std::vector<std::string_view> sections = Sections(format);
    int section = SectionIndex(sections, number.IsZero() ? 2 : number.negative ? 1 : 0);
    PatternShape shape;
    for (;;) {
        shape = Shape(sections[section]);
        if (!number.IsZero()) {
            number.scale += shape.scaleAdjust;
            // In E notation the placeholders hold the leading significant digits, wherever the point is.
            number.RoundAt(shape.scientific ? shape.digitCount
                                            : number.scale + shape.digitCount - shape.decimalPos);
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
                const QuotedLiteral literal = QuotedLiteral::Scan(src, i, QuotedLiteral::Backslash::Plain);
                out += literal.text;
                i = literal.end - 1;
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

}  // namespace engine
