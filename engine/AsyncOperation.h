#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {

/// A load that completes over several frames; routines can wait on it with WaitFor.
class AsyncOperation : public CustomYieldInstruction {
public:
    /// 0 to 0.9 while loading; held at 0.9 while activation is held; 1 once done.
    float progress = 0.0f;
    /// True only after the loaded scene was activated.
    bool isDone = false;
    /// While false, the load stops at 0.9 and the scene is not activated.
    bool allowSceneActivation = true;
    int priority = 0;
    /// Raised once when the operation is done.
    Event<AsyncOperation*> completed;

    bool keepWaiting() const override { return !isDone; }
};

}  // namespace engine
