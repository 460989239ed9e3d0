#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace engine {

/// A signed duration in ticks of 100 nanoseconds.
struct TimeSpan {
    long long ticks = 0;

    static constexpr long long TicksPerMillisecond = 10'000;
    static constexpr long long TicksPerSecond = 10'000'000;
    static constexpr long long TicksPerMinute = 600'000'000;
    static constexpr long long TicksPerHour = 36'000'000'000;
    static constexpr long long TicksPerDay = 864'000'000'000;

    TimeSpan() = default;
    explicit constexpr TimeSpan(long long ticks) : ticks(ticks) {}
    /// hours:minutes:seconds; throws std::out_of_range when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    /// days.hours:minutes:seconds.milliseconds; throws std::out_of_range when the total does not fit.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static TimeSpan Zero() { return TimeSpan(0); }
    static TimeSpan MaxValue();
    static TimeSpan MinValue();
    static TimeSpan FromTicks(long long ticks) { return TimeSpan(ticks); }
    /// Durations from a count of units, to the nearest tick; NaN or out of range throws std::out_of_range.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    /// Whole days (truncated towards zero, so negative for negative spans).
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    /// Hours part, -23..23.
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    /// Minutes part, -59..59.
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    /// Seconds part, -59..59.
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    /// Milliseconds part, -999..999.
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    long long Ticks() const { return ticks; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    /// The absolute value; throws std::out_of_range for MinValue, which has none.
    TimeSpan Duration() const;

    /// Constant form "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    /// "c", "g", "G", or a custom pattern of d h m s f F with literals quoted or escaped ("hh\\:mm\\:ss");
    /// throws std::invalid_argument for a malformed pattern. Custom patterns write no sign.
    std::string ToString(std::string_view format) const;

    friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

/// Sum and difference; throw std::overflow_error when the result does not fit.
TimeSpan operator+(const TimeSpan& a, const TimeSpan& b);
TimeSpan operator-(const TimeSpan& a, const TimeSpan& b);
/// Negation; throws std::overflow_error for MinValue.
TimeSpan operator-(const TimeSpan& a);

}  // namespace engine
