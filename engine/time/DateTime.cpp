#include "engine/time/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/time/Clock.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/DateTimeParser.h"

namespace engine {

namespace {

constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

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
    return {year, month, static_cast<int>(n - table[month - 1] + 1), static_cast<int>(n + 1)};
}

[[noreturn]] void OutOfRange(const std::string& what) {
    throw std::out_of_range("DateTime: " + what);
}

void CheckPart(int value, int low, int high, const char* part) {
    if (value < low || value > high) {
        OutOfRange(std::string(part) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                   ".." + std::to_string(high));
    }
}

}  // namespace

DateTime::DateTime(long long ticks) : ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        OutOfRange("ticks " + std::to_string(ticks) + " are outside the calendar");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    CheckPart(year, 1, 9999, "year");
    CheckPart(month, 1, 12, "month");
    CheckPart(day, 1, DaysInMonth(year, month), "day");
    CheckPart(hour, 0, 23, "hour");
    CheckPart(minute, 0, 59, "minute");
    CheckPart(second, 0, 59, "second");
    CheckPart(millisecond, 0, 999, "millisecond");
    const long long days = DaysBeforeYear(year) + DaysToMonth(year)[month - 1] + day - 1;
    ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
            second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() {
    return Clock::Now();
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const auto& table = DaysToMonth(year);
    return table[month] - table[month - 1];
}

int DateTime::Year() const {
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
    if (value.ticks > MaxTicks - ticks) return MaxValue();
    if (value.ticks < -ticks) return MinValue();
    return DateTime(ticks + value.ticks);
}

namespace {
DateTime AddUnits(const DateTime& when, double value, long long ticksPerUnit) {
    // Whole units and the fraction apart, so that a large count of days keeps its tick precision.
    const double limit = static_cast<double>(DateTime::MaxTicks / ticksPerUnit) + 1.0;
    if (!(std::fabs(value) <= limit)) OutOfRange("the added value is NaN or beyond the calendar");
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
    if (months < -120000 || months > 120000) OutOfRange("months " + std::to_string(months) + " are too many");
    const YearMonthDay date = FromDayNumber(ticks / TimeSpan::TicksPerDay);
    const int index = date.month - 1 + months;  // months counted from January of date.year
    int year = date.year + index / 12;
    int month = index % 12 + 1;
    if (month < 1) {
        month += 12;
        year -= 1;
    }
    if (year < 1 || year > 9999) OutOfRange("the result is outside the calendar");
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateTime(year, month, day).ticks + ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) OutOfRange("years " + std::to_string(years) + " are too many");
    return AddMonths(years * 12);
}

DateTime operator-(const DateTime& d, const TimeSpan& span) {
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
    const DateTimeFormat::Expanded expanded = DateTimeFormat::Expand(format, culture);
    return DateTimeFormat::Write(*this, expanded.pattern, *expanded.culture);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const CultureInfo& culture) {
    return DateTimeParser::Parse(text, culture);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format,
                                             const CultureInfo& culture) {
    return DateTimeParser::ParseExact(text, format, culture);
}

}  // namespace engine
