/*
 * Checks calendar dates, time spans and the game's clock against answers written out as constants.
 * A date is a count of ticks, and the cases take it from parts to ticks, through arithmetic and
 * out to text and back, so one wrong conversion tends to show in several places. Failure has a
 * different form for each kind of operation: bad parts and arithmetic past the ends throw,
 * unreadable text gives an empty result, and the saturating shift stops at the end of the range.
 * Culture, clock and game time are shared by the whole process, so the date cases run in a fixture
 * that resets them on both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Time.h"
#include "engine/text/CultureInfo.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

using engine::Clock;
using engine::CultureInfo;
using engine::DateTime;
using engine::Time;
using engine::TimeSpan;

namespace {

// Culture, clock and game time are process-wide; every test starts and ends on the defaults.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    // After this the culture writes en-US text and the clock is a set one standing at 1 January
    // 2026, not the machine's. Later cases rely on both without setting them.
    static void ResetAll() {
        Time::Reset();
        Clock::Reset();
        CultureInfo::Reset();
    }
};

TEST_F(DateTimeTest, TicksOfKnownDatesAndTheirParts) {
    struct Case {
        int year, month, day;
        long long ticks;
        int dayOfWeek, dayOfYear;
    };
    // Ticks count from 1 January of year 1, which is therefore 0. Weekdays count from Sunday as 0,
    // so the Saturday 26 December 2026 is 6. Days of the year count from 1: 29 February 2000 is 31
    // + 29 = 60.
    const Case cases[] = {
        {1, 1, 1, 0, 1, 1},
        {2000, 2, 29, 630873792000000000LL, 2, 60},
        {2026, 1, 1, 639028224000000000LL, 4, 1},
        {2026, 12, 26, 639338400000000000LL, 6, 360},
        {9999, 12, 31, 3155378112000000000LL, 5, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const DateTime date(c.year, c.month, c.day);
        EXPECT_EQ(date.ticks, c.ticks);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
    }
    const DateTime moment(2026, 12, 26, 7, 5, 3, 250);
    EXPECT_EQ(moment.Hour(), 7);
    EXPECT_EQ(moment.Minute(), 5);
    EXPECT_EQ(moment.Second(), 3);
    EXPECT_EQ(moment.Millisecond(), 250);
    EXPECT_EQ(moment.Date(), DateTime(2026, 12, 26));
    // A span's parts begin with days, so the leading 0 is needed before the hour.
    EXPECT_EQ(moment.TimeOfDay(), TimeSpan(0, 7, 5, 3, 250));
    // The largest moment is the last tick of 31 December 9999, not its midnight.
    EXPECT_EQ(DateTime::MaxValue().ticks, DateTime(9999, 12, 31).ticks + TimeSpan::TicksPerDay - 1);
    // The classic day number used for daily rewards.
    EXPECT_EQ(DateTime(2026, 12, 26).ticks / 864000000000LL, 739975);
}

// Parts out of range are refused, not carried over: hour 24 does not become midnight of the next
// day, nor month 13 the next January. Most rows sit one step past a limit.
TEST_F(DateTimeTest, InvalidPartsThrowOutOfRange) {
    EXPECT_THROW(DateTime(2026, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);  // centuries are not leap years...
    EXPECT_NO_THROW(DateTime(2000, 2, 29));                  // ...unless divisible by 400
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 0, 60), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // A single long long argument is a tick count, so these two lines probe just below and just
    // above the whole range.
    EXPECT_THROW(DateTime(-1LL), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST_F(DateTimeTest, AddMonthsCutsToTheLastDayOfShorterMonths) {
    struct Case {
        DateTime from;
        int months;
        DateTime expected;
    };
    // The day is cut to the length of the target month and never spills into the one after, and
    // the time of day is kept. Going back needs care at the year's edge: January 2026 less 13
    // months is December 2024, while less 12 is January 2025.
    const Case cases[] = {
        {DateTime(2026, 1, 31), 1, DateTime(2026, 2, 28)},
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2026, 3, 31), -1, DateTime(2026, 2, 28)},
        {DateTime(2026, 5, 31), 1, DateTime(2026, 6, 30)},
        {DateTime(2026, 12, 31, 23, 59, 59), 2, DateTime(2027, 2, 28, 23, 59, 59)},
        {DateTime(2026, 1, 15), -13, DateTime(2024, 12, 15)},
        {DateTime(2026, 1, 15), -12, DateTime(2025, 1, 15)},
        {DateTime(2026, 1, 15), 24, DateTime(2028, 1, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToString("o") + " + " + std::to_string(c.months) + " months");
        EXPECT_EQ(c.from.AddMonths(c.months), c.expected);
    }
    // Years follow the same cut: 29 February becomes the 28th in 2025 but stays the 29th in 2028.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), std::out_of_range);
}

TEST_F(DateTimeTest, ArithmeticWithSpansStaysInTheCalendar) {
    // An hour before the year ends, so a small shift has to carry through day, month and year at
    // once: 23:00 plus 1.5 hours is 00:30 on 1 January.
    const DateTime start(2026, 12, 31, 23, 0, 0);
    EXPECT_EQ(start.AddHours(1.5), DateTime(2027, 1, 1, 0, 30, 0));
    EXPECT_EQ(start.AddDays(-365), DateTime(2025, 12, 31, 23, 0, 0));
    EXPECT_EQ(start.AddSeconds(0.25).Millisecond(), 250);
    EXPECT_EQ(start + TimeSpan::FromMinutes(90), DateTime(2027, 1, 1, 0, 30, 0));
    EXPECT_EQ(DateTime(2027, 1, 1) - start, TimeSpan::FromHours(1));
    EXPECT_EQ(start - DateTime(2027, 1, 1), -TimeSpan::FromHours(1));
    EXPECT_LT(start, start.AddTicks(1));

    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // The smallest span has no positive counterpart, so the subtraction cannot be done by negating
    // it and adding. The date reports out of range here, where the span's own operators report
    // overflow.
    EXPECT_THROW(DateTime::MinValue() - TimeSpan::MinValue(), std::out_of_range);
    // This many days is beyond any tick count, so it has to be caught while still a floating-point
    // number; converting it to an integer first would be undefined.
    EXPECT_THROW(start.AddDays(1e300), std::out_of_range);

    // The saturating shift stops at either end instead.
    const DateTime lateEvening(9999, 12, 31, 20, 0, 0);
    EXPECT_EQ(start.AddSaturated(TimeSpan::FromMinutes(90)), DateTime(2027, 1, 1, 0, 30, 0));
    // 20:00 plus four hours less one tick is exactly the last moment and needs no clamping; the
    // next line adds that tick and is clamped to the same value.
    EXPECT_EQ(lateEvening.AddSaturated(TimeSpan::FromHours(4) - TimeSpan(1)), DateTime::MaxValue());
    EXPECT_EQ(lateEvening.AddSaturated(TimeSpan::FromHours(4)), DateTime::MaxValue());
    // Adding the largest span to this date's ticks goes past 64 bits, so the clamp cannot be
    // decided from a sum that has already wrapped.
    EXPECT_EQ(lateEvening.AddSaturated(TimeSpan::MaxValue()), DateTime::MaxValue());
    EXPECT_EQ(DateTime(1, 1, 1, 1, 0, 0).AddSaturated(-TimeSpan::FromHours(2)), DateTime::MinValue());
    EXPECT_EQ(start.AddSaturated(TimeSpan::MinValue()), DateTime::MinValue());
}

TEST_F(DateTimeTest, GeneralTextInBothCultures) {
    struct Case {
        DateTime when;
        const char* enUS;
        const char* deDE;
    };
    // The rows cover the turns of the 12-hour clock: hour 0 is written as 12 AM and hour 12 as 12
    // PM. The German text keeps 24 hours and pads day, month and hour to two digits.
    const Case cases[] = {
        {DateTime(2026, 12, 26, 7, 5, 3), "12/26/2026 7:05:03 AM", "26.12.2026 07:05:03"},
        {DateTime(2026, 1, 2, 19, 45, 0), "1/2/2026 7:45:00 PM", "02.01.2026 19:45:00"},
        {DateTime(2026, 6, 1, 0, 0, 0), "6/1/2026 12:00:00 AM", "01.06.2026 00:00:00"},
        {DateTime(2026, 6, 1, 12, 0, 9), "6/1/2026 12:00:09 PM", "01.06.2026 12:00:09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.when.ToString(CultureInfo::EnUS()), c.enUS);
        EXPECT_EQ(c.when.ToString(CultureInfo::DeDE()), c.deDE);
        // The same text is read back, so writer and reader have to agree in each culture.
        EXPECT_EQ(DateTime::Parse(c.enUS, CultureInfo::EnUS()), c.when) << c.enUS;
        EXPECT_EQ(DateTime::Parse(c.deDE, CultureInfo::DeDE()), c.when) << c.deDE;
    }
    // ToString() and Parse() without a culture follow the current one.
    const DateTime when(2026, 12, 26, 7, 5, 3);
    EXPECT_EQ(when.ToString(), "12/26/2026 7:05:03 AM");
    // The change is process-wide and stays until TearDown resets it.
    CultureInfo::SetCurrentCulture(CultureInfo::DeDE());
    EXPECT_EQ(when.ToString(), "26.12.2026 07:05:03");
    EXPECT_EQ(DateTime::Parse(when.ToString()), when);
}

TEST_F(DateTimeTest, StandardAndCustomFormats) {
    // The 40 milliseconds tell the fraction formats apart: "o" writes seven digits, .0400000,
    // "fff" writes 040, and "FFF" drops the trailing zero to give 04.
    const DateTime when(2026, 12, 26, 7, 5, 3, 40);
    EXPECT_EQ(when.ToString("o"), "2026-12-26T07:05:03.0400000");
    EXPECT_EQ(when.ToString("s"), "2026-12-26T07:05:03");
    // A letter alone is a standard format, here the short date; the same d inside a longer pattern
    // is the day number, as in the quoted example below.
    EXPECT_EQ(when.ToString("d", CultureInfo::EnUS()), "12/26/2026");
    EXPECT_EQ(when.ToString("d", CultureInfo::DeDE()), "26.12.2026");
    EXPECT_EQ(when.ToString("D", CultureInfo::EnUS()), "Saturday, December 26, 2026");
    EXPECT_EQ(when.ToString("D", CultureInfo::DeDE()), "Samstag, 26. Dezember 2026");
    EXPECT_EQ(when.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2026-12-26 07:05:03.040");
    EXPECT_EQ(when.ToString("hh:mm tt"), "07:05 AM");
    EXPECT_EQ(when.ToString("ss.FFF"), "03.04");
    EXPECT_EQ(DateTime(2026, 12, 26, 7, 5, 3).ToString("ss.FFF"), "03");  // no fraction: no point either
    EXPECT_EQ(when.ToString("'day' d 'of' MMM"), "day 26 of Dec");
    EXPECT_EQ(when.ToString("yy/M/d", CultureInfo::DeDE()), "26.12.26");  // '/' is the culture's separator
    // An unknown single letter and a quote left open are both errors of the format, so they throw
    // instead of being copied to the output.
    EXPECT_THROW(when.ToString("Q"), std::invalid_argument);
    EXPECT_THROW(when.ToString("'open"), std::invalid_argument);
}

// The original runtime's answers, written out by hand: "t" writes the designator's first letter, "tt" all of
// it, and de-DE has no designators, so both write nothing there.
TEST_F(DateTimeTest, DesignatorsAreTheCulturesOwnAndDeDEHasNone) {
    const DateTime morning(2026, 12, 26, 7, 5, 3);
    const DateTime evening(2026, 12, 26, 19, 5, 3);
    struct Case {
        // Refers to the two dates declared above, so they have to outlive the table.
        const DateTime& when;
        const char* format;
        const CultureInfo& culture;
        const char* text;
    };
    // The percent sign turns a lone letter into a custom pattern, so "%t" is the designator and
    // "t" is the short time. Where a culture has no designator, the space before it in the pattern
    // is still written, hence "7:05 " with its trailing blank.
    const Case cases[] = {
        {evening, "%t", CultureInfo::EnUS(), "P"},
        {evening, "h:mm t", CultureInfo::EnUS(), "7:05 P"},
        {morning, "hh:mm tt", CultureInfo::EnUS(), "07:05 AM"},
        {evening, "tt", CultureInfo::InvariantCulture(), "PM"},
        {evening, "%t", CultureInfo::DeDE(), ""},
        {evening, "tt", CultureInfo::DeDE(), ""},
        {morning, "h:mm t", CultureInfo::DeDE(), "7:05 "},
        {evening, "HH:mm tt", CultureInfo::DeDE(), "19:05 "},
        {evening, "t", CultureInfo::DeDE(), "19:05"},  // one letter alone is the standard short time
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.when.ToString(c.format, c.culture), c.text)
            << c.format << " in '" << c.culture.name << "'";
    }
}

TEST_F(DateTimeTest, ParseReadsShortDatesRoundTripAndExactPatterns) {
    EXPECT_EQ(DateTime::Parse("12/26/2026", CultureInfo::EnUS()), DateTime(2026, 12, 26));
    EXPECT_EQ(DateTime::Parse("26.12.2026", CultureInfo::DeDE()), DateTime(2026, 12, 26));
    // Blanks around the text are ignored and missing seconds count as zero. The next line shows
    // that an en-US time may also be given in 24 hours when no designator follows.
    EXPECT_EQ(DateTime::Parse("  12/26/2026 7:05 PM ", CultureInfo::EnUS()),
              DateTime(2026, 12, 26, 19, 5, 0));
    EXPECT_EQ(DateTime::Parse("12/26/2026 19:05:03", CultureInfo::EnUS()), DateTime(2026, 12, 26, 19, 5, 3));

    // 1234567 ticks fill all seven fraction digits, so a round trip that dropped even the last one
    // would fail.
    const DateTime precise = DateTime(2026, 12, 26, 7, 5, 3).AddTicks(1234567);
    EXPECT_EQ(DateTime::Parse(precise.ToString("o")), precise);
    EXPECT_EQ(DateTime::ParseExact(precise.ToString("o"), "o"), precise);
    EXPECT_EQ(DateTime::ParseExact("2026-12-26 07:05", "yyyy-MM-dd HH:mm"), DateTime(2026, 12, 26, 7, 5, 0));
    EXPECT_EQ(DateTime::ParseExact("26 Dezember 2026", "d MMMM yyyy", CultureInfo::DeDE()),
              DateTime(2026, 12, 26));
    // Exact patterns hold the digit counts that lenient parsing lets go.
    EXPECT_EQ(DateTime::ParseExact("1/2/2026", "MM/dd/yyyy", CultureInfo::EnUS()), std::nullopt);
}

TEST_F(DateTimeTest, MalformedTextGivesNothing) {
    // Each entry is refused with an empty result and not an exception. They cover values out of
    // range, unknown words, leftover text, missing parts and a number too long for an integer.
    const char* const enUS[] = {
        "",
        "   ",
        "garbage",
        "13/26/2026 7:05:03 AM",           // month 13
        "2/30/2026",                       // no 30 February
        "12/26/2026 7:05:03 XM",           // unknown designator
        "12/26/2026 13:05:03 PM",          // 13 o'clock in the afternoon
        "12/26/2026 7:60:03 AM",           // minute 60
        "12/26/2026 7:05:03 AM and more",  // trailing text
        "26.12.2026 07:05:03",             // the other culture's text
        "12/26/",
        "12/26/0000",
        "99999999999999999999/1/2026",
    };
    for (const char* text : enUS) EXPECT_EQ(DateTime::Parse(text, CultureInfo::EnUS()), std::nullopt) << text;
    // Refusal works both ways: text in the en-US form is not accepted under the German culture.
    EXPECT_EQ(DateTime::Parse("12/26/2026 7:05:03 AM", CultureInfo::DeDE()), std::nullopt);
    // An unknown pattern letter yields nothing here, although the same letter throws when writing.
    EXPECT_EQ(DateTime::ParseExact("2026-12-26", "Q"), std::nullopt);
    EXPECT_EQ(DateTime::ParseExact("2026-12-26", ""), std::nullopt);
    // The weekday's name is checked against the date it stands beside, not just skipped.
    EXPECT_EQ(DateTime::ParseExact("Monday 2026-12-26", "dddd yyyy-MM-dd"),
              std::nullopt);  // it was a Saturday
}

// A pattern may ask for more digits than an int holds; such a number is no year, however its digits wrap.
TEST_F(DateTimeTest, AYearOfMoreDigitsThanAnIntHoldsIsNoYear) {
    // 4294969322 is 2^32 + 2026.
    EXPECT_EQ(DateTime::ParseExact("4294969322-01-01", "yyyyyyyyyy'-'MM'-'dd"), std::nullopt);
    // Twenty nines do not fit in 64 bits either, so a wider accumulator alone would not be enough.
    EXPECT_EQ(DateTime::ParseExact("99999999999999999999", "yyyyyyyyyyyyyyyyyyyy"), std::nullopt);
    // The value decides, not the number of digits: ten digits with leading zeros are still 2026.
    EXPECT_EQ(DateTime::ParseExact("0000002026-01-01", "yyyyyyyyyy'-'MM'-'dd"), DateTime(2026, 1, 1));
}

TEST_F(DateTimeTest, ClockIsSetRunsWithGameTimeAndAdvances) {
    EXPECT_FALSE(Clock::IsSystemTime());
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1));
    // The day number is whole days since the first date, so it changes at midnight and ignores the
    // time of day.
    EXPECT_EQ(Clock::DayNumber(), DateTime(2026, 1, 1).ticks / 864000000000LL);

    Clock::SetNow(DateTime(2026, 12, 26, 7, 5, 3));
    // A set clock moves with the game's real time: 2.5 seconds after 07:05:03 it reads
    // 07:05:05.500.
    Time::realtimeSinceStartup += 2.5;
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 26, 7, 5, 5, 500));

    // Advancing shifts the date on top of the time already run, so the half second is kept and the
    // day number goes up by one, from 739975.
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 27, 7, 5, 5, 500));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 27));
    EXPECT_EQ(Clock::DayNumber(), 739976);

    // Game clocks that start over do not turn the date back.
    Time::Reset();
    // Only the lower bound is checked: the date may not fall back to an earlier day when the
    // game's seconds return to the start.
    EXPECT_GE(DateTime::Now(), DateTime(2026, 12, 27));

    Clock::SetNow(DateTime::MaxValue());
    Time::realtimeSinceStartup += 10.0;
    EXPECT_EQ(DateTime::Now(), DateTime::MaxValue());  // saturates instead of throwing on every read
    // A deliberate shift past the end is still an error, unlike time that simply runs on.
    EXPECT_THROW(Clock::Advance(TimeSpan::FromDays(1)), std::out_of_range);
}

TEST_F(DateTimeTest, SystemClockReadsALocalDateInRange) {
    Clock::UseSystemTime();
    EXPECT_TRUE(Clock::IsSystemTime());
    const DateTime now = DateTime::Now();
    // The real date is not known in advance, so wide bounds are all that can be asked of it.
    EXPECT_GT(now, DateTime(2020, 1, 1));
    EXPECT_LT(now, DateTime(2200, 1, 1));
    Clock::Advance(TimeSpan::FromDays(3));
    // Advance works over the system time as well. More than three days is allowed because time
    // passes between the two reads.
    EXPECT_GE(DateTime::Now() - now, TimeSpan::FromDays(3));
}

TEST(TimeSpanTest, PartsTotalsAndTexts) {
    // The arguments are days, hours, minutes, seconds and milliseconds.
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    // Totals express the whole span in one unit, so 36 hours are 1.5 days, while Days and the like
    // give one part of it.
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    // Parts round towards zero and carry the sign: -90 seconds is -1 minute and -30 seconds, not
    // -2 and 30.
    EXPECT_EQ((-TimeSpan::FromSeconds(90)).Minutes(), -1);

    struct Case {
        TimeSpan span;
        const char* format;
        const char* text;
    };
    // The "c" form writes days only when there are some, and seven fraction digits only when the
    // fraction is not zero. In custom patterns each letter gives a part, not a total, so one hour
    // and seven minutes under "%m" is 7.
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4), "c", "1.02:03:04"},
        {TimeSpan(0, 2, 3, 4), "c", "02:03:04"},
        {-TimeSpan::FromSeconds(90), "c", "-00:01:30"},
        {TimeSpan::FromSeconds(1.5), "c", "00:00:01.5000000"},
        {TimeSpan(0, 2, 3, 4), "hh\\:mm\\:ss", "02:03:04"},
        {TimeSpan(0, 0, 7, 9), "mm\\:ss", "07:09"},
        {TimeSpan(0, 1, 7, 9), "%m", "7"},
        {-TimeSpan(0, 0, 7, 9), "mm\\:ss", "07:09"},  // custom patterns show no sign
        {TimeSpan(3, 4, 0, 0), "d'd 'h'h'", "3d 4h"},
        {TimeSpan::FromSeconds(1.25), "ss\\.ff", "01.25"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
    // The three errors are a bare separator, more h letters than the pattern knows and a backslash
    // with nothing after it.
    EXPECT_THROW(span.ToString("hh:mm"), std::invalid_argument);  // separators need escaping
    EXPECT_THROW(span.ToString("hhh"), std::invalid_argument);
    EXPECT_THROW(span.ToString("ss\\"), std::invalid_argument);
}

TEST(TimeSpanTest, OverflowIsAnErrorNotAWrap) {
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
    // The negative range reaches one tick further than the positive, so the smallest span cannot
    // be negated.
    EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    // Only the fact of throwing is asked for, so the kind of exception is left open. NaN needs a
    // check of its own, as comparing it with any limit is false.
    EXPECT_ANY_THROW(TimeSpan::FromDays(1e300));
    EXPECT_ANY_THROW(TimeSpan::FromSeconds(std::nan("")));
    EXPECT_EQ(TimeSpan::MinValue().ToString().front(), '-');  // no overflow writing the smallest span
}

}  // namespace
