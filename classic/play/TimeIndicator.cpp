#include "classic/play/TimeIndicator.h"

#include <cmath>
#include <limits>

#include "classic/play/SceneHelpers.h"
#include "classic/play/StartPointScript.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace classic {

void TimeIndicator::Methods(engine::MethodTable<TimeIndicator>& m) {
    m.Add("timer", &TimeIndicator::timer);
}

void TimeIndicator::Start() {
    Invoke("timer", 1.0f);
}

std::string TimeIndicator::Format(float remaining) {
    // Clamped before the cast: a limit beyond the int range must not overflow.
    const double whole =
        std::trunc(std::fmin(static_cast<double>(remaining), std::numeric_limits<int>::max()));
    const long long s = whole > 0.0 ? static_cast<long long>(whole) : 0;
    const long long seconds = s % 60;
    return std::to_string(s / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

void TimeIndicator::timer() {
    if (!sp) sp = engine::FindObjectOfType<StartPointScript>();
    StartPointScript* run = sp.get();
    if (!run) {
        engine::Debug::LogWarning("TimeIndicator: no run in the scene to count down.");
        return;
    }
    const float remaining = run->endingTime - engine::Time::time;
    if (remaining > 0.0f) {
        gameObject()->SetActive(true);
        SetText(text.get(), Format(remaining));
    } else {
        gameObject()->SetActive(false);
        // Without a limit, or once the level is won, there is nothing more to count. A run out of time may
        // yet be continued with more: the hidden countdown keeps watching and comes back when time is given.
        if (run->endingTime == 0.0f || run->won) return;
    }
    Invoke("timer", 1.0f);
}

}  // namespace classic
