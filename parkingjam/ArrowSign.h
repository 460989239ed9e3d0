#pragma once

#include "engine/Routine.h"
#include "parkingjam/EnvironmentProp.h"

namespace engine {
class Animator;
}

namespace parkingjam {

/// An arrow sign: its lower arrows flick now and then; taps step its top arrow round.
class ArrowSign : public EnvironmentProp {
public:
    engine::Animator* animator = nullptr;

    void Tap() override;
    /// Which of the four top-arrow triggers the next counted tap sets (0 to 3).
    int nextTopArrow() const { return step_; }

protected:
    void OnEnable() override;

private:
    engine::Routine Idle();
    int step_ = 0;
    float lastTap_ = -1.0f;
};

}  // namespace parkingjam
