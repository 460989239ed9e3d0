#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace classic {

class StartPointScript;

/// The run's countdown: every second it shows the time left as m:ss. It hides itself while none is left and
/// shows again when a continue gives more; on a level without a limit it hides at its first tick for good.
class TimeIndicator : public engine::MonoBehaviour {
    ENGINE_METHODS(TimeIndicator)
public:
    engine::Ref<engine::Text> text;    ///< the countdown
    engine::Ref<StartPointScript> sp;  ///< the run; found in the scene when unset

    /// One tick ("timer"): shows the time left, or hides the indicator while there is none, and schedules the
    /// next tick (none on a level without a limit).
    void timer();
    /// "m:ss" of whole seconds left (minutes without a leading zero).
    static std::string Format(float remaining);

protected:
    void Start() override;
};

}  // namespace classic
