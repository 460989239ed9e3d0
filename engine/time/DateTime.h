#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/CultureInfo.h"
#include "engine/time/TimeSpan.h"

namespace engine {

/// A local date and time in ticks of 100 nanoseconds since midnight, 1 January of year 1 (proleptic
/// Gregorian calendar), up to the last tick of 31 December 9999. No time zone is attached.
struct DateTime {
    long long ticks = 0;

    /// The last tick of 31 December 9999.
    static constexpr long long MaxTicks = 3'155'378'975'999'999'999LL;

    /// The earliest date and time, MinValue.
    DateTime() = default;
    /// From a tick count; throws std::out_of_range outside MinValue..MaxValue.
    explicit DateTime(long long ticks);
    /// From calendar parts; throws std::out_of_range naming the part that is invalid.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    /// The local clock's now (see Clock: settable, the system clock in the executable).
    static DateTime Now();
    /// Midnight of the local clock's today.
    static DateTime Today();
    static bool IsLeapYear(int year);
    /// Days of a month (28..31); 0 for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    /// 0 for Sunday to 6 for Saturday (1 January of year 1 was a Monday).
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    /// 1 to 366.
    int DayOfYear() const;
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay); }
    /// Time elapsed since midnight of the same day.
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
    long long Ticks() const { return ticks; }

    /// Shifted copies; a result outside MinValue..MaxValue throws std::out_of_range. Of fractional units
    /// the part below one tick is dropped.
    DateTime AddTicks(long long value) const;
    DateTime Add(const TimeSpan& value) const { return AddTicks(value.ticks); }
    /// Shifted copy that stops at MinValue or MaxValue instead of leaving the calendar: for moments the game
    /// works out ahead (an expiry, an end of a wait), which a clock set near an end of the calendar would
    /// otherwise make throw.
    DateTime AddSaturated(const TimeSpan& value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// Same day and time some months later; the day is cut to the month's last day (31 Jan + 1 = 28/29 Feb).
    DateTime AddMonths(int months) const;
    /// Same day and time some years later; 29 February becomes 28 February in a common year.
    DateTime AddYears(int years) const;

    /// The general text "G" in the current culture ("12/26/2026 7:05:03 AM" in en-US).
    std::string ToString() const;
    /// The general text "G" in culture.
    std::string ToString(const CultureInfo& culture) const;
    /// A standard format (d D t T g G f F M Y s u o r) or a custom pattern (yyyy MM dd HH hh mm ss fff tt
    /// ddd MMMM ..., quotes and '\' for literals, '/' and ':' for the culture's separators); throws
    /// std::invalid_argument for a malformed pattern.
    std::string ToString(std::string_view format,
                         const CultureInfo& culture = CultureInfo::CurrentCulture()) const;

    /// Reads the culture's general text, its short date with short time, its short date alone, or the
    /// invariant sortable / round-trip forms; std::nullopt for anything else.
    static std::optional<DateTime> Parse(std::string_view text,
                                         const CultureInfo& culture = CultureInfo::CurrentCulture());
    /// Reads text that matches format exactly (a standard or custom pattern); std::nullopt otherwise.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              const CultureInfo& culture = CultureInfo::CurrentCulture());

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

/// Shifts and differences; a result outside the representable range throws std::out_of_range.
inline DateTime operator+(const DateTime& d, const TimeSpan& t) {
    return d.AddTicks(t.ticks);
}
DateTime operator-(const DateTime& d, const TimeSpan& t);
/// Never overflows: both lie within the calendar.
inline TimeSpan operator-(const DateTime& a, const DateTime& b) {
    return TimeSpan(a.ticks - b.ticks);
}

}  // namespace engine
