#pragma once

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

/// The local clock behind DateTime::Now(): either the machine's wall clock or a set time that runs on with
/// the game's unscaled time, so that runs with a set clock are reproducible.
class Clock {
public:
    /// The time a Reset clock starts from: 2026-01-01 00:00:00.
    static DateTime DefaultStart() { return DateTime(2026, 1, 1); }

    /// The local now: the set time plus the unscaled game time since it was set, or the wall clock.
    static DateTime Now();
    /// From now on Now() is now plus Time::realtimeSinceStartup elapsed since this call.
    static void SetNow(const DateTime& now);
    /// Now() reads the machine's local wall-clock time (what the executable uses unless told otherwise).
    static void UseSystemTime();
    /// Moves the clock by span (backwards when negative); throws std::out_of_range beyond the calendar.
    static void Advance(const TimeSpan& span);
    /// True while Now() follows the wall clock.
    static bool IsSystemTime();
    /// A set clock at DefaultStart(), running with game time: the deterministic default of tests.
    static void Reset();
    /// Whole days since 1 January of year 1: Now().ticks / 864,000,000,000.
    static long long DayNumber() { return Now().ticks / TimeSpan::TicksPerDay; }
};

}  // namespace engine
