/*
 * Turns a moment into text in two steps: Expand replaces an empty or one-letter format by a custom
 * pattern and names the culture that goes with it, and Write walks a custom pattern and appends
 * what each run stands for. Write does not expand anything itself, so a lone "d" handed straight
 * to it gives the day number, not the short date. The pattern and culture from Expand belong
 * together, since some forms switch to the invariant culture. No state is kept between calls, and
 * a malformed format ends in std::invalid_argument through BadFormat.
 */
#include "engine/time/DateTimeFormat.h"

#include <algorithm>
#include <stdexcept>

#include "engine/text/QuotedLiteral.h"

namespace engine {

namespace {

// Being [[noreturn]], it lets the default branch of Expand end without a return value.
[[noreturn]] void BadFormat(std::string_view format, std::string_view why) {
    throw std::invalid_argument("DateTime format \"" + std::string(format) + "\": " + std::string(why));
}

// Pads only and never cuts: 7 with two digits gives "07", 2026 with three stays "2026". The size
// test also guards the unsigned subtraction, which would wrap around for a number longer than
// minDigits.
void AppendPadded(std::string& out, long long value, int minDigits) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// The name at index, or an empty text for an index out of range.
template <std::size_t N>
const std::string& NameAt(const std::array<std::string, N>& names, int index) {
    // Static because the function returns a reference, which must still be valid after the call.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(N) ? names[index] : none;
}

}  // namespace

// Gives at least 1 for a pos inside format, which is what keeps the loops in Write and in the
// parser's Read moving forward.
int DateTimeFormat::RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// The result holds a pointer to the culture, not a copy, so the culture passed in must outlive it.
DateTimeFormat::Expanded DateTimeFormat::Expand(std::string_view format, const CultureInfo& culture) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    if (format.empty()) return {culture.GeneralPattern(), &culture};
    // Two characters already make a custom pattern. That is how "%d" reaches the day number while
    // "d" alone means the short date.
    if (format.size() != 1) return {std::string(format), &culture};
    switch (format[0]) {
        case 'd':
            return {culture.shortDatePattern, &culture};
        case 'D':
            return {culture.longDatePattern, &culture};
        case 'f':
            return {culture.longDatePattern + " " + culture.shortTimePattern, &culture};
        case 'F':
        case 'U':
            return {culture.longDatePattern + " " + culture.longTimePattern, &culture};
        case 'g':
            return {culture.shortDatePattern + " " + culture.shortTimePattern, &culture};
        case 'G':
            return {culture.GeneralPattern(), &culture};
        case 'm':
        case 'M':
            return {culture.monthDayPattern, &culture};
        case 'o':
        case 'O':
            // The quotes make Write copy ':' as it stands instead of replacing it with a culture's
            // separator.
            return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK", &invariant};
        case 'r':
        case 'R':
            return {"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", &invariant};
        case 's':
            return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss", &invariant};
        case 't':
            return {culture.shortTimePattern, &culture};
        case 'T':
            return {culture.longTimePattern, &culture};
        case 'u':
            return {"yyyy'-'MM'-'dd HH':'mm':'ss'Z'", &invariant};
        case 'y':
        case 'Y':
            return {culture.yearMonthPattern, &culture};
        default:
            BadFormat(format, "unknown standard format");
    }
}

std::string DateTimeFormat::Write(const DateTime& when, std::string_view format, const CultureInfo& c) {
    const int year = when.Year(), month = when.Month(), day = when.Day();
    const int hour = when.Hour();
    // Ticks within the current second, 0 to 9,999,999, so seven decimal digits hold the whole
    // fraction and the value fits an int.
    const int fraction = static_cast<int>(when.ticks % TimeSpan::TicksPerSecond);
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        int count = RepeatCount(format, i);
        switch (ch) {
            case 'y':
                // One or two letters keep the last two digits of the year: 2005 gives "5" for "y"
                // and "05" for "yy". Longer runs write the full year padded to the run's length,
                // so year 7 under "yyyy" is "0007".
                if (count <= 2)
                    AppendPadded(out, year % 100, count);
                else
                    AppendPadded(out, year, count);
                break;
            case 'M':
                if (count <= 2)
                    AppendPadded(out, month, count);
                else
                    out += count == 3 ? NameAt(c.abbreviatedMonthNames, month - 1)
                                      : NameAt(c.monthNames, month - 1);
                break;
            case 'd':
                if (count <= 2)
                    AppendPadded(out, day, count);
                else
                    out += count == 3 ? NameAt(c.abbreviatedDayNames, when.DayOfWeek())
                                      : NameAt(c.dayNames, when.DayOfWeek());
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1. Runs longer than two letters
                // pad no further than two digits.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, std::min(count, 2));
                break;
            case 'H':
                AppendPadded(out, hour, std::min(count, 2));
                break;
            case 'm':
                AppendPadded(out, when.Minute(), std::min(count, 2));
                break;
            case 's':
                AppendPadded(out, when.Second(), std::min(count, 2));
                break;
            case 'f':
            case 'F': {
                if (count > 7) BadFormat(format, "more than seven fraction digits");
                int value = fraction;
                // Cuts the fraction without rounding. For "fff", 1,239,999 ticks are divided by
                // ten four times and leave 123; 50,000 ticks leave 5, which the padding turns into
                // "005".
                for (int k = count; k < 7; ++k) value /= 10;
                std::string digits;
                AppendPadded(digits, value, count);
                // 'F' drops trailing zeros after the padding, so leading zeros survive: 50,000
                // ticks under "FFF" stay "005", while 1,200,000 ticks become "12".
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // No fraction to show: the point before it goes too, so "ss.FFF" reads "03", not "03.".
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const std::string& designator = hour < 12 ? c.amDesignator : c.pmDesignator;
                if (count == 1) {
                    if (!designator.empty()) out += designator[0];
                } else {
                    out += designator;
                }
                break;
            }
            case 'g':
                out += "A.D.";
                break;
            case 'z':
                // Local time is the game's clock, which has no zone: its offset reads as zero.
                out += count == 1 ? "+0" : count == 2 ? "+00" : "+00:00";
                break;
            case 'K':
                break;  // the moment has no kind, so nothing is written
            case ':':
                out += c.timeSeparator;
                // A separator stands for one character, not for a run, so "::" writes the
                // separator twice.
                count = 1;
                break;
            case '/':
                out += c.dateSeparator;
                count = 1;
                break;
            case '\'':
            case '"': {
                const QuotedLiteral literal =
                    QuotedLiteral::Scan(format, i, QuotedLiteral::Backslash::Escapes);
                if (!literal.closed) BadFormat(format, "unterminated quoted text");
                out += literal.text;
                // Continues behind the quoted text as the scan measured it; the run count of the
                // quote character says nothing about its length.
                i = literal.end;
                continue;
            }
            case '%':
                // '%' writes nothing itself. It only makes a single letter part of a longer,
                // custom pattern, and the letter is handled on the next turn of the loop.
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat(format, "'%' without a letter");
                i += 1;
                continue;
            case '\\':
                if (i + 1 >= format.size()) BadFormat(format, "'\\' at the end");
                out += format[i + 1];
                // Skips the backslash and the escaped character together, so an escaped 'd' is
                // copied and not taken for a day.
                i += 2;
                continue;
            default:
                // Characters without a meaning of their own, such as spaces, points and commas,
                // are copied one at a time.
                out += ch;
                count = 1;
                break;
        }
        i += count;
    }
    return out;
}

}  // namespace engine
