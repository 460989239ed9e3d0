/*
 * Builds durations as a signed 64-bit tick count, does checked arithmetic on them and writes them
 * as text. Ints, doubles and operator results are tested against the tick range, so a value that
 * does not fit throws instead of wrapping. ToString splits the count into unsigned parts once,
 * then takes one of three routes: the constant form, the culture-dependent "g" and "G", or a
 * custom pattern read character by character.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/text/CultureInfo.h"
#include "engine/text/QuotedLiteral.h"

namespace engine {

namespace {

constexpr long long kMaxTicks = std::numeric_limits<long long>::max();
constexpr long long kMinTicks = std::numeric_limits<long long>::min();

TimeSpan FromUnits(double value, double ticksPerUnit, const char* what) {
    // std::round takes halves away from zero, so 0.00005 ms (half a tick) becomes 1 tick and 1.5
    // ms becomes 15000.
    const double ticks = std::round(value * ticksPerUnit);
    // 2^63 as a double is the first value above the range; comparisons with it are exact.
    if (std::isnan(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0)
        throw std::out_of_range(std::string("TimeSpan::") + what + ": value out of range");
    // The cast is defined only because NaN and out-of-range values have thrown by now.
    return TimeSpan(static_cast<long long>(ticks));
}

std::string Padded(long long value, int width) {
    std::string digits = std::to_string(value);
    // The width is a minimum: 7 at width 2 gives "07", while 123 stays "123". Values must not be
    // negative, since a minus sign would count as a digit and the zeros would land before it.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

long long AbsPart(long long value) {
    // Callers pass quotients and remainders, which are small enough to negate even for MinValue;
    // the raw tick count of MinValue is not.
    return value < 0 ? -value : value;
}

[[noreturn]] void BadFormat(std::string_view format, const std::string& why) {
    throw std::invalid_argument("TimeSpan format \"" + std::string(format) + "\": " + why);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // In milliseconds first: every int part fits, and the sum is checked once against the tick range.
    const long long totalMs =
        ((static_cast<long long>(days) * 24 * 3600) + static_cast<long long>(hours) * 3600 +
         static_cast<long long>(minutes) * 60 + seconds) *
            1000 +
        milliseconds;
    // Dividing the limits keeps the check itself from overflowing, which multiplying totalMs first
    // could do.
    if (totalMs > kMaxTicks / TicksPerMillisecond || totalMs < kMinTicks / TicksPerMillisecond)
        throw std::out_of_range("TimeSpan: duration too long");
    ticks = totalMs * TicksPerMillisecond;
}

TimeSpan TimeSpan::MaxValue() {
    return TimeSpan(kMaxTicks);
}
TimeSpan TimeSpan::MinValue() {
    return TimeSpan(kMinTicks);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond, "FromMilliseconds");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond, "FromSeconds");
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute, "FromMinutes");
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour, "FromHours");
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay, "FromDays");
}

TimeSpan TimeSpan::Duration() const {
    // The negative range reaches one tick further than the positive one, so negating this value
    // would overflow.
    if (ticks == kMinTicks) throw std::out_of_range("TimeSpan::Duration: MinValue has no absolute value");
    return TimeSpan(ticks < 0 ? -ticks : ticks);
}

std::string TimeSpan::ToString() const {
    return ToString("c");
}

std::string TimeSpan::ToString(std::string_view format) const {
    const bool negative = ticks < 0;
    const long long days = AbsPart(ticks / TicksPerDay);
    // Division truncates towards zero and the remainder keeps the sign, so minus 90 minutes gives
    // hours -1 and minutes -30. AbsPart makes them 1 and 30, and the sign is written once in
    // front: "-01:30:00".
    const long long hours = AbsPart(ticks / TicksPerHour % 24);
    const long long minutes = AbsPart(ticks / TicksPerMinute % 60);
    const long long seconds = AbsPart(ticks / TicksPerSecond % 60);
    const long long fraction = AbsPart(ticks % TicksPerSecond);
    const std::string sign = negative ? "-" : "";

    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out = sign;
        if (days != 0) out += std::to_string(days) + ".";
        out += Padded(hours, 2) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
        if (fraction != 0) out += "." + Padded(fraction, 7);
        return out;
    }
    if (format == "g" || format == "G") {
        // Only "g" and "G" follow the culture. With "." as separator, 1 h 2 min 3.5 s is
        // "1:02:03.5" in "g" and "0:01:02:03.5000000" in "G".
        const std::string& point = CultureInfo::CurrentCulture().decimalSeparator;
        std::string out = sign;
        if (format == "G") {
            out += std::to_string(days) + ":" + Padded(hours, 2);
        } else {
            if (days != 0) out += std::to_string(days) + ":";
            out += std::to_string(hours);
        }
        out += ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
        if (format == "G") {
            out += point + Padded(fraction, 7);
        } else if (fraction != 0) {
            // The fraction is not zero here, so the trimming stops at a digit before the string
            // runs empty.
            std::string digits = Padded(fraction, 7);
            while (digits.back() == '0') digits.pop_back();
            out += point + digits;
        }
        return out;
    }

    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        // A '%' is dropped and the character after it is read as the specifier, so "%h" writes the
        // hours alone. A '%' at the end or before another '%' stays as it is and is rejected
        // below.
        if (ch == '%' && i + 1 < format.size() && format[i + 1] != '%') ch = format[++i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        switch (ch) {
            case 'd':
                if (run > 8) BadFormat(format, "more than eight 'd'");
                out += Padded(days, static_cast<int>(run));
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) BadFormat(format, std::string("more than two '") + ch + "'");
                out += Padded(ch == 'h' ? hours : ch == 'm' ? minutes : seconds, static_cast<int>(run));
                break;
            case 'f':
            case 'F': {
                if (run > 7) BadFormat(format, std::string("more than seven '") + ch + "'");
                // Digits are cut, not rounded: a fraction of 0.1299999 s gives "12" for "ff".
                std::string digits = Padded(fraction, 7).substr(0, run);
                // 'F' drops trailing zeros and may write nothing, but a literal point before it
                // stays: whole seconds with "ss\.FF" end in a bare point.
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                }
                out += digits;
                break;
            }
            case '\'':
            case '"': {
                // A '\' between quotes is taken as itself, as in number patterns. The original runtime reads
                // it as an escape there, as in date patterns; no duration text of the game quotes one.
                const QuotedLiteral literal = QuotedLiteral::Scan(format, i, QuotedLiteral::Backslash::Plain);
                if (!literal.closed) BadFormat(format, "unclosed quote");
                out += literal.text;
                // The loop's own increment then resumes exactly at literal.end. The run length is
                // not used for quotes, so the step after the switch is skipped.
                i = literal.end - 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size()) BadFormat(format, "'\\' at the end");
                // An escape takes exactly one character, whatever the run length: two backslashes
                // write one.
                out.push_back(format[++i]);
                continue;
            default:
                // Every other character must be quoted or escaped, so that "hh:mm" is caught, not guessed at.
                BadFormat(format, std::string("'") + ch + "' must be quoted or escaped");
        }
        // Skips the rest of the run; the loop's increment takes the last step.
        i += run - 1;
    }
    return out;
}

TimeSpan operator+(const TimeSpan& a, const TimeSpan& b) {
    long long sum = 0;
    if (__builtin_add_overflow(a.ticks, b.ticks, &sum)) throw std::overflow_error("TimeSpan: sum too long");
    return TimeSpan(sum);
}

TimeSpan operator-(const TimeSpan& a, const TimeSpan& b) {
    long long difference = 0;
    // Subtracting directly, not adding the negation, lets b be MinValue where the result fits: -1
    // tick minus MinValue is MaxValue.
    if (__builtin_sub_overflow(a.ticks, b.ticks, &difference))
        throw std::overflow_error("TimeSpan: difference too long");
    return TimeSpan(difference);
}

TimeSpan operator-(const TimeSpan& a) {
    if (a.ticks == kMinTicks) throw std::overflow_error("TimeSpan: MinValue cannot be negated");
    return TimeSpan(-a.ticks);
}

}  // namespace engine
