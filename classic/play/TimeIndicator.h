#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace classic {

class StartPointScript;

/// The run's countdown: every second it shows the time left as m:ss, and hides itself once none is left
/// (at once on a level without a limit).
class TimeIndicator : public engine::MonoBehaviour {
    ENGINE_METHODS(TimeIndicator)
public:
    engine::Ref<engine::Text> text;    ///< the countdown
    engine::Ref<StartPointScript> sp;  ///< the run; found in the scene when unset

    /// One tick ("timer"): shows the time left and schedules the next tick, or hides the indicator.
    void timer();
    /// "m:ss" of whole seconds left (minutes without a leading zero).
    static std::string Format(float remaining);

protected:
    void Start() override;
};

}  // namespace classic
