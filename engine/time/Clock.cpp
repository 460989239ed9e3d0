#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/Time.h"

namespace engine {

namespace {

// Ticks of 1970-01-01 00:00:00, where the system clock counts from.
constexpr long long kUnixEpochTicks = 621'355'968'000'000'000LL;

struct State {
    bool systemTime = false;
    DateTime setTime = Clock::DefaultStart();  // what Now() read when the clock was set
    double anchor = 0.0;                       // Time::realtimeSinceStartup at that moment
    long long systemOffset = 0;                // Advance() while on the wall clock
};

State& Current() {
    static State state;
    return state;
}

// Saturated: a clock read never throws, even when someone advanced it to the end of the calendar.
DateTime ClampedAdd(const DateTime& base, long long ticks) {
    if (ticks > DateTime::MaxTicks - base.ticks) return DateTime::MaxValue();
    if (ticks < -base.ticks) return DateTime::MinValue();
    return DateTime(base.ticks + ticks);
}

DateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const long long sinceEpoch =
        std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10'000'000>>>(
            now.time_since_epoch())
            .count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    long long offsetTicks = 0;
    if (localtime_r(&seconds, &local) != nullptr)
        offsetTicks = static_cast<long long>(local.tm_gmtoff) * 10'000'000LL;
    return ClampedAdd(DateTime(), kUnixEpochTicks + sinceEpoch + offsetTicks);
}

long long ElapsedTicks(const State& state) {
    // Game time that went backwards (its clocks were reset) counts as none rather than turning the date back.
    const double elapsed = Time::realtimeSinceStartup - state.anchor;
    if (!(elapsed > 0.0)) return 0;
    const double ticks = elapsed * 1e7;
    return ticks >= 9.2e18 ? DateTime::MaxTicks : std::llround(ticks);
}

}  // namespace

DateTime Clock::Now() {
    const State& state = Current();
    if (state.systemTime) return ClampedAdd(SystemNow(), state.systemOffset);
    return ClampedAdd(state.setTime, ElapsedTicks(state));
}

void Clock::SetNow(const DateTime& now) {
    State& state = Current();
    state.systemTime = false;
    state.setTime = now;
    state.anchor = Time::realtimeSinceStartup;
    state.systemOffset = 0;
}

void Clock::UseSystemTime() {
    State& state = Current();
    state.systemTime = true;
    state.systemOffset = 0;
}

void Clock::Advance(const TimeSpan& span) {
    State& state = Current();
    if (state.systemTime) {
        Now().AddTicks(span.ticks);  // throws when the move leaves the calendar
        state.systemOffset += span.ticks;
    } else {
        state.setTime = state.setTime.AddTicks(span.ticks);
    }
}

bool Clock::IsSystemTime() {
    return Current().systemTime;
}

void Clock::Reset() {
    SetNow(DefaultStart());
}

}  // namespace engine
