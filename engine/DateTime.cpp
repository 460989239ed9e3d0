/*
 * Keeps a moment as one count of ticks from 1 January of year 1 and derives calendar parts from it
 * on demand, through a day number that starts at 0. Formatting first expands a one-letter format
 * into a custom pattern, then writes that pattern run by run. Parsing walks the same kind of
 * pattern over the text, collects the fields it finds and builds a moment only when all of them
 * fit together. Arithmetic and constructors throw when a result leaves the calendar, while parsing
 * answers bad text with an empty optional.
 */
#include "engine/DateTime.h"

#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/Clock.h"

namespace engine {

namespace {

// Entry m is the number of days before month m + 1 and the last entry is the length of the year,
// so a month's length is the difference of two neighbours.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// The years a two-digit year can mean: 50..99 are 1950..1999, 00..49 are 2000..2049.
constexpr int kTwoDigitYearMax = 2049;

// Counts the leap days of the finished years only. For 2001 that is 2000 * 365 + 500 - 20 + 5 =
// 730485.
long long DaysBeforeYear(int year) {
    const long long y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

const std::array<int, 13>& DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
}

struct YearMonthDay {
    int year, month, day, dayOfYear;
};

// Splits a day number into its date by 400-, 100-, 4- and 1-year cycles of the Gregorian calendar.
YearMonthDay FromDayNumber(long long days) {
    // Day 146096 is 31 December 400: the century count comes out as 4 and is held at 3, leaving
    // 36524; then 24 four-year cycles leave 1460, whose year count 4 is held at 3 too, leaving
    // 365. The year is 300 + 96 + 3 + 1 = 400. Without the two caps the date would slip into a
    // year that has not begun.
    long long n = days;
    const long long y400 = n / 146097;
    n -= y400 * 146097;
    long long y100 = n / 36524;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * 36524;
    const long long y4 = n / 1461;
    n -= y4 * 1461;
    long long y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    n -= y1 * 365;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& table = DaysToMonth(year);
    int month = 1;
    while (month < 12 && n >= table[month]) ++month;
    // n counts from 0 within the year, while the day of the month and the day of the year count
    // from 1.
    return {year, month, static_cast<int>(n - table[month - 1] + 1), static_cast<int>(n + 1)};
}

[[noreturn]] void OutOfRange(const std::string& what) {
    throw std::out_of_range("DateTime: " + what);
}

// Both bounds are allowed values. Month 13 gives "DateTime: month 13 is outside 1..12".
void CheckPart(int value, int low, int high, const char* part) {
    if (value < low || value > high) {
        OutOfRange(std::string(part) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                   ".." + std::to_string(high));
    }
}

// ---- text ----

[[noreturn]] void BadFormat(std::string_view format, std::string_view why) {
    // ParseExact catches this exception type and reports no result; ToString lets it reach its
    // caller.
    throw std::invalid_argument("DateTime format \"" + std::string(format) + "\": " + std::string(why));
}

// Length of the run of equal characters starting at `pos`, which must lie inside the format. It is
// at least 1, which keeps the loops over a pattern moving.
int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// Pads but never cuts: 7 with two digits gives "07", and 2024 with two digits stays "2024".
void AppendPadded(std::string& out, long long value, int minDigits) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// The custom pattern a standard one-letter format stands for, and the culture it is written in.
struct Expanded {
    std::string pattern;
    // Not owned: the caller's culture or the invariant one, which must outlive this value.
    const CultureInfo* culture;
};

Expanded ExpandStandard(std::string_view format, const CultureInfo& culture) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    if (format.empty()) return {culture.GeneralPattern(), &culture};
    // Only a single character is taken as a standard format. A custom pattern of one letter
    // therefore needs a '%' in front: "d" is the short date, "%d" the bare day number.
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
            // Quoted characters are copied as they stand, so the culture's date and time
            // separators cannot replace them.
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

// The name at index, or an empty text for an index out of range.
template <size_t N>
const std::string& NameAt(const std::array<std::string, N>& names, int index) {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(N) ? names[index] : none;
}

// Takes the pattern one run of equal letters at a time. A case either leaves the run's length in
// `count` for the step at the bottom of the loop, or moves `i` itself and continues.
std::string FormatCustom(const DateTime& when, std::string_view format, const CultureInfo& c) {
    const int year = when.Year(), month = when.Month(), day = when.Day();
    const int hour = when.Hour();
    // The ticks within the current second, a number of up to seven digits.
    const int fraction = static_cast<int>(when.ticks % TimeSpan::TicksPerSecond);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char ch = format[i];
        int count = RepeatCount(format, i);
        switch (ch) {
            case 'y':
                // One or two letters show the year within its century: 2005 gives "5" for "y" and
                // "05" for "yy", but "2005" for "yyyy".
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
                // Midnight and noon both read 12 on a twelve-hour clock; 13 reads 1.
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
                // Cuts digits off without rounding, so a fraction just below a full second can
                // never show as the next one: 9999999 under "fff" gives 999.
                for (int k = count; k < 7; ++k) value /= 10;
                std::string digits;
                // The leading zeros carry the value: five milliseconds are 50000 ticks, which
                // "fff" reduces to 5 and must write as "005".
                AppendPadded(digits, value, count);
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
                // Separators and plain characters are handled singly, so a doubled one in the
                // pattern is written twice.
                count = 1;
                break;
            case '/':
                out += c.dateSeparator;
                count = 1;
                break;
            case '\'':
            case '"': {
                // Copies up to the matching quote mark. The other kind of quote mark is plain text
                // inside, and a backslash lets the closing kind appear in the text.
                size_t k = i + 1;
                for (; k < format.size() && format[k] != ch; ++k) {
                    if (format[k] == '\\' && k + 1 < format.size()) ++k;
                    out += format[k];
                }
                if (k >= format.size()) BadFormat(format, "unterminated quoted text");
                i = k + 1;
                continue;
            }
            case '%':
                // Steps over the '%' alone; the letter behind it is handled by the next turn of
                // the loop.
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat(format, "'%' without a letter");
                i += 1;
                continue;
            case '\\':
                if (i + 1 >= format.size()) BadFormat(format, "'\\' at the end");
                out += format[i + 1];
                i += 2;
                continue;
            default:
                out += ch;
                count = 1;
                break;
        }
        i += count;
    }
    return out;
}

// ---- parsing ----

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast matters: std::tolower is undefined for negative values other than EOF, which a
        // plain char can hold for bytes outside ASCII.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Matches one text against one pattern. The fields and the position build up during Read and are
// not reset, so each attempt needs a new reader. Lenient reading accepts fewer digits than the
// pattern's letters ask for.
class PatternReader {
public:
    PatternReader(std::string_view text, const CultureInfo& culture, bool lenient)
        : text_(text), culture_(culture), lenient_(lenient) {}

    // Advances through pattern and text together and gives up at the first piece that does not
    // match. Fields are only collected here; whether they make a real date is decided in Build.
    std::optional<DateTime> Read(std::string_view format) {
        for (size_t i = 0; i < format.size();) {
            const char ch = format[i];
            const int count = RepeatCount(format, i);
            size_t advance = static_cast<size_t>(count);
            switch (ch) {
                case 'y': {
                    int value = 0, digits = 0;
                    const int want = count <= 2 ? 2 : count;
                    // "yyyy" takes exactly four digits when strict and one to four when lenient;
                    // "y" takes one or two either way.
                    const int least = count == 1 || lenient_ ? 1 : want;
                    if (!Digits(least, lenient_ && count > 2 ? 4 : want, value, digits)) return std::nullopt;
                    // Two digits or fewer get a century even under "yyyy", so a lenient "24" means
                    // 2024, while "0024" has four digits and stays year 24.
                    if (count <= 2 || digits <= 2) value = FourDigitYear(value);
                    if (!SetOnce(year_, value)) return std::nullopt;
                    break;
                }
                case 'M':
                    if (count <= 2) {
                        // Stored as 1 to 12. The names below are counted from 0, hence the base of
                        // 1 for months and 0 for weekdays.
                        if (!Number(count, month_)) return std::nullopt;
                    } else if (!Name(count == 3 ? culture_.abbreviatedMonthNames : culture_.monthNames,
                                     month_, 1)) {
                        return std::nullopt;
                    }
                    break;
                case 'd':
                    if (count <= 2) {
                        if (!Number(count, day_)) return std::nullopt;
                    } else if (!Name(count == 3 ? culture_.abbreviatedDayNames : culture_.dayNames,
                                     dayOfWeek_, 0)) {
                        return std::nullopt;
                    }
                    break;
                case 'h':
                    // Remembered for Build, which then refuses hours above 12 even when the text
                    // has no AM or PM.
                    twelveHour_ = true;
                    [[fallthrough]];
                case 'H':
                    if (!Number(std::min(count, 2), hour_)) return std::nullopt;
                    break;
                case 'm':
                    if (!Number(std::min(count, 2), minute_)) return std::nullopt;
                    break;
                case 's':
                    if (!Number(std::min(count, 2), second_)) return std::nullopt;
                    break;
                case 'f':
                case 'F': {
                    if (count > 7) return std::nullopt;
                    int value = 0, digits = 0;
                    // 'f' demands every digit, while 'F' accepts fewer or none, matching the zeros
                    // that formatting drops.
                    if (!Digits(ch == 'f' ? count : 0, count, value, digits)) return std::nullopt;
                    // Scales the digits to ticks: ".5" is read as 5 with one digit and becomes
                    // 5000000, half a second.
                    for (int k = digits; k < 7; ++k) value *= 10;
                    fraction_ = value;
                    break;
                }
                case 't':
                    if (!Designator(count == 1)) return std::nullopt;
                    break;
                case 'g':
                    // The era is optional: when it is absent, nothing is consumed and reading goes
                    // on.
                    if (Rest().size() >= 4 && EqualIgnoringCase(Rest().substr(0, 4), "A.D.")) pos_ += 4;
                    break;
                case 'z':
                case 'K':
                    // An offset or a "Z" is accepted and ignored: the game's clock has no zones.
                    Offset();
                    break;
                case ':':
                    if (!Literal(culture_.timeSeparator)) return std::nullopt;
                    advance = 1;
                    break;
                case '/':
                    if (!Literal(culture_.dateSeparator)) return std::nullopt;
                    advance = 1;
                    break;
                case '\'':
                case '"': {
                    size_t k = i + 1;
                    std::string literal;
                    for (; k < format.size() && format[k] != ch; ++k) {
                        if (format[k] == '\\' && k + 1 < format.size()) ++k;
                        literal += format[k];
                    }
                    if (k >= format.size() || !Literal(literal)) return std::nullopt;
                    // Covers the quoted text and both quote marks.
                    advance = k + 1 - i;
                    break;
                }
                case '%':
                    if (i + 1 >= format.size()) return std::nullopt;
                    advance = 1;
                    break;
                case '\\':
                    if (i + 1 >= format.size() || !Literal(format.substr(i + 1, 1))) return std::nullopt;
                    advance = 2;
                    break;
                default:
                    if (!Literal(format.substr(i, 1))) return std::nullopt;
                    advance = 1;
                    break;
            }
            i += advance;
        }
        // Text left over is a mismatch. This is how Parse rejects "H:mm" for a time such as "14:30
        // PM" or one with extra digits, instead of silently ignoring the tail.
        if (pos_ != text_.size()) return std::nullopt;
        return Build();
    }

private:
    std::string_view Rest() const { return text_.substr(pos_); }

    static int FourDigitYear(int twoDigits) {
        // The base century is 2000: 49 becomes 2049, while 50 would be 2050, beyond the limit, and
        // becomes 1950.
        if (twoDigits >= 100) return twoDigits;
        const int century = kTwoDigitYearMax / 100 * 100;
        const int year = century + twoDigits;
        return year > kTwoDigitYearMax ? year - 100 : year;
    }

    // Reads least..most decimal digits; "least" 0 makes the number optional.
    bool Digits(int least, int most, int& value, int& digits) {
        // Even a failed read has moved `pos_` past the digits it took. Callers that give up need
        // not care, but one that carries on, as Offset does, must put the position back.
        value = 0;
        digits = 0;
        while (digits < most && pos_ < text_.size() &&
               std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        return digits >= least;
    }

    // One letter takes one or two digits, two letters exactly two (either, when lenient).
    bool Number(int count, int& target) {
        int value = 0, digits = 0;
        if (!Digits(count == 1 || lenient_ ? 1 : 2, 2, value, digits)) return false;
        return SetOnce(target, value);
    }

    // The same field twice in a pattern must agree.
    static bool SetOnce(int& target, int value) {
        // -1 marks a field not read yet. A pattern with the day twice accepts 5 and 5 but fails on
        // 5 and 6.
        if (target != -1 && target != value) return false;
        target = value;
        return true;
    }

    template <size_t N>
    bool Name(const std::array<std::string, N>& names, int& target, int base) {
        // Longest match first, so that "Mai" does not stop short in front of a longer name.
        int best = -1;
        size_t bestLength = 0;
        for (size_t k = 0; k < N; ++k) {
            const std::string& name = names[k];
            // Only a strictly longer name can replace the best one, so of two equal names the
            // first index is kept.
            if (name.empty() || name.size() <= bestLength || Rest().size() < name.size()) continue;
            if (EqualIgnoringCase(Rest().substr(0, name.size()), name)) {
                best = static_cast<int>(k);
                bestLength = name.size();
            }
        }
        if (best < 0) return false;
        pos_ += bestLength;
        return SetOnce(target, best + base);
    }

    bool Designator(bool firstLetterOnly) {
        const std::string& am = culture_.amDesignator;
        const std::string& pm = culture_.pmDesignator;
        // A culture without designators writes none, so there is nothing to read.
        if (am.empty() && pm.empty()) return true;
        // The index doubles as the stored value: 0 for morning, 1 for afternoon.
        for (int k = 0; k < 2; ++k) {
            const std::string& designator = k == 0 ? am : pm;
            const std::string_view wanted =
                firstLetterOnly ? std::string_view(designator).substr(0, 1) : std::string_view(designator);
            if (wanted.empty() || Rest().size() < wanted.size()) continue;
            if (EqualIgnoringCase(Rest().substr(0, wanted.size()), wanted)) {
                pos_ += wanted.size();
                return SetOnce(afternoon_, k);
            }
        }
        return false;
    }

    void Offset() {
        if (pos_ < text_.size() && (text_[pos_] == 'Z' || text_[pos_] == 'z')) {
            ++pos_;
            return;
        }
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            // A sign without valid digits after it is given back to the text, as is the whole
            // offset when the minutes after ':' are not two digits. The unread rest then has to
            // match the remaining pattern or the read fails.
            const size_t start = pos_++;
            int value = 0, digits = 0;
            if (!Digits(1, 2, value, digits)) {
                pos_ = start;
                return;
            }
            if (pos_ < text_.size() && text_[pos_] == ':') {
                ++pos_;
                if (!Digits(2, 2, value, digits)) pos_ = start;
            }
        }
    }

    bool Literal(std::string_view literal) {
        // Compares exactly, including case. Near the end of the text the piece is shorter than the
        // literal and so does not match.
        if (Rest().substr(0, literal.size()) != literal) return false;
        pos_ += literal.size();
        return true;
    }

    // Fills in missing parts, turns a twelve-hour time into 0 to 23, and checks every range before
    // constructing the result.
    std::optional<DateTime> Build() const {
        int year = year_, month = month_, day = day_;
        if (year == -1 || month == -1 || day == -1) {
            // What the runtime assumes for missing date parts: no date at all is today, a year alone its
            // first day, and a missing year the current one.
            const DateTime today = DateTime::Today();
            if (month == -1 && day == -1) {
                if (year == -1) {
                    year = today.Year();
                    month = today.Month();
                    day = today.Day();
                } else {
                    month = 1;
                    day = 1;
                }
            } else {
                // With only a month of 5 this gives 1 May of the current year; with only a day of
                // 15 it gives 15 January of the current year.
                if (year == -1) year = today.Year();
                if (month == -1) month = 1;
                if (day == -1) day = 1;
            }
        }
        int hour = hour_ == -1 ? 0 : hour_;
        if (afternoon_ != -1) {
            // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. An hour of 13 with either
            // designator is refused.
            if (hour > 12) return std::nullopt;
            if (afternoon_ == 0 && hour == 12) hour = 0;
            if (afternoon_ == 1 && hour < 12) hour += 12;
        } else if (twelveHour_ && hour > 12) {
            return std::nullopt;
        }
        const int minute = minute_ == -1 ? 0 : minute_;
        const int second = second_ == -1 ? 0 : second_;
        // The constructor throws on parts out of range, so they must be caught here for bad text
        // to yield an empty result. Year and month are tested first because DaysInMonth needs
        // valid ones.
        if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
            day > DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
        DateTime result(year, month, day, hour, minute, second);
        // Less than one second in ticks, so it cannot carry into the seconds already set.
        result.ticks += fraction_;
        // A weekday in the text never picks the date, it only has to agree with it.
        if (dayOfWeek_ != -1 && result.DayOfWeek() != dayOfWeek_) return std::nullopt;
        return result;
    }

    // A view and a reference: the text and the culture must outlive the reader.
    std::string_view text_;
    const CultureInfo& culture_;
    bool lenient_;
    size_t pos_ = 0;
    // Zero is a real value for hours, minutes and seconds, so -1 stands for "not read".
    int year_ = -1, month_ = -1, day_ = -1, hour_ = -1, minute_ = -1, second_ = -1;
    int fraction_ = 0;
    int dayOfWeek_ = -1;
    int afternoon_ = -1;
    bool twelveHour_ = false;
};

// Returns a view into the same characters, valid only as long as the caller's text.
std::string_view Trimmed(std::string_view text) {
    auto blank = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

DateTime::DateTime(long long ticks) : ticks(ticks) {
    // Zero and MaxTicks are both valid moments; anything outside throws.
    if (ticks < 0 || ticks > MaxTicks)
        OutOfRange("ticks " + std::to_string(ticks) + " are outside the calendar");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Year and month come first: DaysInMonth returns 0 for invalid ones, and the message would
    // then blame the day.
    CheckPart(year, 1, 9999, "year");
    CheckPart(month, 1, 12, "month");
    CheckPart(day, 1, DaysInMonth(year, month), "day");
    CheckPart(hour, 0, 23, "hour");
    CheckPart(minute, 0, 59, "minute");
    CheckPart(second, 0, 59, "second");
    CheckPart(millisecond, 0, 999, "millisecond");
    // For 1 March 2024 this is 738885 + 60 + 1 - 1 = 738945, the day number that FromDayNumber
    // takes apart again.
    const long long days = DaysBeforeYear(year) + DaysToMonth(year)[month - 1] + day - 1;
    ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
            second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// Time comes from the engine's Clock, so Today and the dates that parsing fills in follow it too.
DateTime DateTime::Now() {
    return Clock::Now();
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // Returns 0 instead of throwing, which leaves no valid day in such a month.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const auto& table = DaysToMonth(year);
    return table[month] - table[month - 1];
}

int DateTime::Year() const {
    // Each of these getters splits the day number anew, so code that needs several parts
    // repeatedly does well to keep them, as FormatCustom does.
    return FromDayNumber(ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return FromDayNumber(ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return FromDayNumber(ticks / TimeSpan::TicksPerDay).day;
}
int DateTime::DayOfYear() const {
    return FromDayNumber(ticks / TimeSpan::TicksPerDay).dayOfYear;
}

DateTime DateTime::AddTicks(long long value) const {
    // Both bounds are computed without overflow since ticks lies in 0..MaxTicks.
    if (value > MaxTicks - ticks || value < -ticks) OutOfRange("the result is outside the calendar");
    return DateTime(ticks + value);
}

DateTime DateTime::AddSaturated(const TimeSpan& value) const {
    // Clamps to the ends of the calendar where AddTicks would throw.
    if (value.ticks > MaxTicks - ticks) return MaxValue();
    if (value.ticks < -ticks) return MinValue();
    return DateTime(ticks + value.ticks);
}

namespace {
DateTime AddUnits(const DateTime& when, double value, long long ticksPerUnit) {
    // Whole units and the fraction apart, so that a large count of days keeps its tick precision.
    const double limit = static_cast<double>(DateTime::MaxTicks / ticksPerUnit) + 1.0;
    // Written as a negated comparison because every comparison with NaN is false, so NaN is
    // refused too. The limit also keeps the conversion to whole ticks from overflowing; AddTicks
    // makes the exact check afterwards.
    if (!(std::fabs(value) <= limit)) OutOfRange("the added value is NaN or beyond the calendar");
    // 1.5 days become one whole day plus 0.5 of a day, or 12 hours. For negative values both parts
    // are negative or zero, so they still add up.
    const double whole = std::trunc(value);
    const long long ticks =
        static_cast<long long>(whole) * ticksPerUnit + std::llround((value - whole) * ticksPerUnit);
    return when.AddTicks(ticks);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double value) const {
    return AddUnits(*this, value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    // Bounds the count so that the sums below cannot overflow an int.
    if (months < -120000 || months > 120000) OutOfRange("months " + std::to_string(months) + " are too many");
    const YearMonthDay date = FromDayNumber(ticks / TimeSpan::TicksPerDay);
    const int index = date.month - 1 + months;  // months counted from January of date.year
    int year = date.year + index / 12;
    int month = index % 12 + 1;
    // Division rounds toward zero, so going back needs a correction: January 2024 minus one month
    // has index -1, giving year 2024 and month 0, which becomes December 2023.
    if (month < 1) {
        month += 12;
        year -= 1;
    }
    if (year < 1 || year > 9999) OutOfRange("the result is outside the calendar");
    // A day the target month lacks moves to its last day: 31 January 2024 plus one month is 29
    // February. The time of day is added back unchanged.
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateTime(year, month, day).ticks + ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    // Twelve times this bound is exactly what AddMonths accepts. 29 February 2024 plus one year
    // becomes 28 February 2025.
    if (years < -10000 || years > 10000) OutOfRange("years " + std::to_string(years) + " are too many");
    return AddMonths(years * 12);
}

DateTime operator-(const DateTime& d, const TimeSpan& span) {
    // The smallest value has no positive counterpart, so negating it would overflow.
    if (span.ticks == TimeSpan::MinValue().ticks)
        throw std::out_of_range("DateTime: the result is outside the calendar");
    return d.AddTicks(-span.ticks);
}

std::string DateTime::ToString() const {
    return ToString(CultureInfo::CurrentCulture());
}

std::string DateTime::ToString(const CultureInfo& culture) const {
    return ToString("G", culture);
}

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
    // An unknown single letter or a malformed custom pattern throws std::invalid_argument from
    // here or from the formatting below.
    const Expanded expanded = ExpandStandard(format, culture);
    return FormatCustom(*this, expanded.pattern, *expanded.culture);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const CultureInfo& culture) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) return std::nullopt;
    const std::string& date = culture.shortDatePattern;
    // The first pattern that fits the whole text wins, so the order decides: the culture's own
    // forms come before the year-first ones. A text like "03/04/2024" gets its day and month from
    // the culture's short date pattern.
    const std::vector<std::string> patterns = {
        culture.GeneralPattern(),
        date + " " + culture.shortTimePattern,
        date + " H:mm:ss",
        date + " H:mm",
        date + " h:mm:ss tt",
        date + " h:mm tt",
        date,
        "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'FFFFFFFK",
        "yyyy'-'MM'-'dd'T'HH':'mm':'ssK",
        "yyyy'-'MM'-'dd HH':'mm':'ss",
        "yyyy'-'MM'-'dd",
    };
    for (const std::string& pattern : patterns) {
        // A fresh reader for each pattern, since a failed attempt leaves fields and position
        // behind.
        if (auto result = PatternReader(trimmed, culture, true).Read(pattern)) return result;
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format,
                                             const CultureInfo& culture) {
    // An empty format would otherwise expand to the general pattern.
    if (format.empty()) return std::nullopt;
    try {
        const Expanded expanded = ExpandStandard(format, culture);
        // Strict, and the text is not trimmed: a surrounding blank must be in the pattern as well.
        // Standard formats with a fixed layout are read with the invariant culture, whatever
        // culture was passed.
        return PatternReader(text, *expanded.culture, false).Read(expanded.pattern);
    } catch (const std::invalid_argument&) {
        return std::nullopt;  // an unknown standard letter can match nothing
    }
}

}  // namespace engine
