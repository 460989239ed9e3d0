#include "services/CustomTimer.h"

#include <utility>

#include "engine/Time.h"

void CustomTimer::Methods(engine::MethodTable<CustomTimer>& /*m*/) {}

void CustomTimer::StartTimer(std::function<void()> actionToCall) {
    elapsedTime = 0.0f;
    isRunning = true;
    customAction = std::move(actionToCall);
}

void CustomTimer::Update() {
    if (!isRunning) return;
    // Unscaled, so that the panel it closes does not wait for a game paused at time scale 0.
    elapsedTime += engine::Time::unscaledDeltaTime;
    if (elapsedTime < delay) return;
    // Stopped first: an action that starts the timer again keeps it running.
    isRunning = false;
    if (customAction) {
        const std::function<void()> action = customAction;
        action();
    }
}
