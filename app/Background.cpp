#include "app/Background.h"

#include <cmath>
#include <stdexcept>

#include "engine/Statics.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"

namespace app {

namespace {

struct State {
    bool away = false;
    double absence = 0.0;  // seconds of the current absence
    double total = 0.0;    // seconds of every absence before it
    // Ticks the local clock was moved on in this absence: the clock moves by the rounded sum, not by a
    // rounded step each frame, so that a long absence does not drift.
    long long movedTicks = 0;
};

State& S() {
    static State state;
    return state;
}

const bool kResetRegistered = engine::Statics::Register([] { S() = State{}; });

}  // namespace

bool Background::IsAway() {
    return S().away;
}

void Background::Leave() {
    State& s = S();
    if (s.away) return;
    s.away = true;
    s.absence = 0.0;
    s.movedTicks = 0;
}

double Background::Return() {
    State& s = S();
    if (!s.away) return 0.0;
    const double seconds = s.absence;
    s.away = false;
    s.total += s.absence;
    s.absence = 0.0;
    s.movedTicks = 0;
    return seconds;
}

void Background::Pass(double seconds, bool paced) {
    State& s = S();
    if (!s.away || !(seconds > 0.0)) return;
    s.absence += seconds;
    if (paced && engine::Clock::IsSystemTime()) return;
    const long long due = std::llround(s.absence * static_cast<double>(engine::TimeSpan::TicksPerSecond));
    const long long step = due - s.movedTicks;
    if (step <= 0) return;
    try {
        engine::Clock::Advance(engine::TimeSpan(step));
    } catch (const std::out_of_range&) {
        // At the calendar's end the clock stays where it is; the absence still counts.
    }
    s.movedTicks = due;
}

double Background::SecondsAway() {
    return S().absence;
}

double Background::TotalAway() {
    return S().total + S().absence;
}

}  // namespace app
