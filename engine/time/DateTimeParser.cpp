/*
 * Matches text against a pattern from left to right and then assembles a DateTime from the parts
 * found. Parse tries a list of patterns leniently until one fits, while ParseExact expands one
 * format and applies it strictly; both hand the work to Read. Read moves pos_ through the text and
 * stores numbers and names in fields that start at -1 for "not given", and Build fills the gaps
 * and checks the ranges. A failed Read leaves position and fields half filled, so each attempt
 * needs a new parser. Text that does not match gives std::nullopt, not an exception.
 */
#include "engine/time/DateTimeParser.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/text/QuotedLiteral.h"
#include "engine/time/DateTimeFormat.h"

namespace engine {

namespace {

// The years a two-digit year can mean: 50..99 are 1950..1999, 00..49 are 2000..2049.
constexpr int kTwoDigitYearMax = 2049;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::tolower and std::isdigit are undefined for negative char values,
        // which bytes above 127 can be.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Returns a narrower view of the same characters, so it is valid only as long as the caller's
// text.
std::string_view Trimmed(std::string_view text) {
    auto blank = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// Keeps a view of the text and a reference to the culture, so both must outlive the parser.
DateTimeParser::DateTimeParser(std::string_view text, const CultureInfo& culture, bool lenient)
    : text_(text), culture_(culture), lenient_(lenient) {}

std::optional<DateTime> DateTimeParser::Read(std::string_view format) {
    for (std::size_t i = 0; i < format.size();) {
        const char ch = format[i];
        const int count = DateTimeFormat::RepeatCount(format, i);
        // By default a whole letter run is consumed. Separators, quotes, escapes and plain
        // characters set their own length below.
        std::size_t advance = static_cast<std::size_t>(count);
        switch (ch) {
            case 'y': {
                int value = 0, digits = 0;
                // "y" and "yy" read at most two digits. Strictly, "yyyy" needs exactly four;
                // leniently it takes one to four, and longer runs are also held to four.
                const int want = count <= 2 ? 2 : count;
                const int least = count == 1 || lenient_ ? 1 : want;
                if (!Digits(least, lenient_ && count > 2 ? 4 : want, value, digits)) return std::nullopt;
                // The window depends on the digits typed, not only on the pattern: under a lenient
                // "yyyy", "26" becomes 2026, but "0026" has four digits and stays year 26.
                if (count <= 2 || digits <= 2) value = FourDigitYear(value);
                if (!SetOnce(year_, value)) return std::nullopt;
                break;
            }
            case 'M':
                if (count <= 2) {
                    // The base of 1 passed to Name below turns the first month name into month 1.
                    // Day names use base 0, so that the index compares directly with
                    // DateTime::DayOfWeek, where Sunday is 0.
                    if (!Number(count, month_)) return std::nullopt;
                } else if (!Name(count == 3 ? culture_.abbreviatedMonthNames : culture_.monthNames, month_,
                                 1)) {
                    return std::nullopt;
                }
                break;
            case 'd':
                if (count <= 2) {
                    if (!Number(count, day_)) return std::nullopt;
                } else if (!Name(count == 3 ? culture_.abbreviatedDayNames : culture_.dayNames, dayOfWeek_,
                                 0)) {
                    return std::nullopt;
                }
                break;
            case 'h':
                // Remembered so that Build can refuse hours above 12. Both letters store into the
                // same hour_.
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
                // 'f' demands exactly as many digits as letters, while 'F' accepts fewer or none,
                // matching the zeros that Write drops for it.
                if (!Digits(ch == 'f' ? count : 0, count, value, digits)) return std::nullopt;
                // Scales to ticks by the digits read, not by the letters in the pattern: "25"
                // under "FFF" becomes 2,500,000 ticks, a quarter of a second.
                for (int k = digits; k < 7; ++k) value *= 10;
                fraction_ = value;
                break;
            }
            case 't':
                if (!Designator(count == 1)) return std::nullopt;
                break;
            case 'g':
                // The era is optional: text without it goes on matching at the same position.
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
                const QuotedLiteral literal =
                    QuotedLiteral::Scan(format, i, QuotedLiteral::Backslash::Escapes);
                // Quoted text must match exactly, including case, unlike names and designators.
                if (!literal.closed || !Literal(literal.text)) return std::nullopt;
                advance = literal.end - i;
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
    // Leftover text is a mismatch. This is what stops a pattern for the date alone from accepting
    // a date followed by a time.
    if (pos_ != text_.size()) return std::nullopt;
    return Build();
}

int DateTimeParser::FourDigitYear(int twoDigits) {
    if (twoDigits >= 100) return twoDigits;
    // The century comes out as 2000, so 49 gives 2049, while 50 gives 2050, lies past the limit
    // and becomes 1950.
    const int century = kTwoDigitYearMax / 100 * 100;
    const int year = century + twoDigits;
    return year > kTwoDigitYearMax ? year - 100 : year;
}

// Stops after "most" digits and leaves the others for the next part of the pattern: "1226" read
// with a limit of two gives 12, and "26" remains. The position may have moved even when it returns
// false, so a caller that wants to go on must restore it, as Offset does.
bool DateTimeParser::Digits(int least, int most, int& value, int& digits) {
    value = 0;
    digits = 0;
    while (digits < most && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
        // A pattern may ask for more digits than an int holds ("yyyyyyyyyy"); no field takes such a value.
        if (value > (std::numeric_limits<int>::max() - 9) / 10) return false;
        // The test above keeps this step in range: with a 32-bit int the largest value let through
        // is 214,748,363, which grows to at most 2,147,483,639.
        value = value * 10 + (text_[pos_] - '0');
        ++pos_;
        ++digits;
    }
    return digits >= least;
}

bool DateTimeParser::Number(int count, int& target) {
    int value = 0, digits = 0;
    if (!Digits(count == 1 || lenient_ ? 1 : 2, 2, value, digits)) return false;
    return SetOnce(target, value);
}

bool DateTimeParser::SetOnce(int& target, int value) {
    // -1 marks a field not yet read. Digits never yields a negative number, so no real value can
    // be mistaken for it.
    if (target != -1 && target != value) return false;
    target = value;
    return true;
}

template <std::size_t N>
bool DateTimeParser::Name(const std::array<std::string, N>& names, int& target, int base) {
    // Longest match first, so that "Mai" does not stop short in front of a longer name.
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t k = 0; k < N; ++k) {
        const std::string& name = names[k];
        // An empty name would match anywhere without consuming text, so it is skipped. Only a
        // strictly longer name replaces the best one, so of two equal names the first wins.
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

bool DateTimeParser::Designator(bool firstLetterOnly) {
    const std::string& am = culture_.amDesignator;
    const std::string& pm = culture_.pmDesignator;
    // A culture without designators writes none, so there is nothing to read.
    if (am.empty() && pm.empty()) return true;
    // The loop index doubles as the stored value: 0 for the morning, 1 for the afternoon, as Build
    // expects.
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

// Reports no failure. A malformed offset such as "+05:3" puts the position back to the sign, and
// the unread text then normally makes the rest of the match fail.
void DateTimeParser::Offset() {
    if (pos_ < text_.size() && (text_[pos_] == 'Z' || text_[pos_] == 'z')) {
        ++pos_;
        return;
    }
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
        const std::size_t start = pos_++;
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

bool DateTimeParser::Literal(std::string_view literal) {
    // Near the end of the text substr simply returns fewer characters, which then differ from the
    // literal. An empty literal matches and consumes nothing.
    if (Rest().substr(0, literal.size()) != literal) return false;
    pos_ += literal.size();
    return true;
}

// Works on copies of the fields. Gaps are filled first, then the hour is converted to 24-hour
// form, and only then are the ranges checked, so that assumed values are tested too: 29 February
// without a year fails when the current year is a common one.
std::optional<DateTime> DateTimeParser::Build() const {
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
            // A month without a day means its first day, and a day without a month falls in
            // January, not in the current month.
            if (year == -1) year = today.Year();
            if (month == -1) month = 1;
            if (day == -1) day = 1;
        }
    }
    int hour = hour_ == -1 ? 0 : hour_;
    // With a designator, 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour such as 15
    // is refused here even if it was read with "H".
    if (afternoon_ != -1) {
        if (hour > 12) return std::nullopt;
        if (afternoon_ == 0 && hour == 12) hour = 0;
        if (afternoon_ == 1 && hour < 12) hour += 12;
    } else if (twelveHour_ && hour > 12) {
        return std::nullopt;
    }
    const int minute = minute_ == -1 ? 0 : minute_;
    const int second = second_ == -1 ? 0 : second_;
    // These checks must come before the constructor, which throws std::out_of_range for an invalid
    // part; ParseExact catches only std::invalid_argument, so that exception would reach the
    // caller.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    DateTime result(year, month, day, hour, minute, second);
    // At most seven digits were read, so this adds less than one second. Even 23:59:59 on 31
    // December 9999 ends no later than DateTime::MaxTicks.
    result.ticks += fraction_;
    // A weekday in the text never chooses the date; it only has to agree with it.
    if (dayOfWeek_ != -1 && result.DayOfWeek() != dayOfWeek_) return std::nullopt;
    return result;
}

std::optional<DateTime> DateTimeParser::Parse(std::string_view text, const CultureInfo& culture) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) return std::nullopt;
    const std::string& date = culture.shortDatePattern;
    // The first pattern that fits the whole text wins. "H:mm" reads the "3:05" of "3:05 PM" but
    // leaves " PM" over, so it fails and a later pattern with "tt" gets its turn.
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
        if (auto result = DateTimeParser(trimmed, culture, true).Read(pattern)) return result;
    }
    return std::nullopt;
}

std::optional<DateTime> DateTimeParser::ParseExact(std::string_view text, std::string_view format,
                                                   const CultureInfo& culture) {
    // Checked here because Expand would take an empty format for the general pattern.
    if (format.empty()) return std::nullopt;
    try {
        // Held in a local because Read only views the pattern string. Its culture is used from
        // here on, as it may be the invariant one instead of the caller's.
        const DateTimeFormat::Expanded expanded = DateTimeFormat::Expand(format, culture);
        return DateTimeParser(text, *expanded.culture, false).Read(expanded.pattern);
    } catch (const std::invalid_argument&) {
        return std::nullopt;  // an unknown standard letter can match nothing
    }
}

}  // namespace engine
