#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "parkingjam/EnvironmentProp.h"

namespace engine {
class Animator;
}

namespace parkingjam {

/// A traffic light beside the lot: now and then a light goes grey for a second or the post sways; a tap
/// makes it turn.
class TrafficLight : public EnvironmentProp {
public:
    /// One light: its coloured and its grey look.
    struct Light {
        engine::GameObject* coloured = nullptr;
        engine::GameObject* grey = nullptr;
    };
    engine::Animator* animator = nullptr;
    Light top, middle, bottom;

    void Tap() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Blink();
    float nextSway_ = 0.0f;
    float lastTap_ = -1.0f;
};

}  // namespace parkingjam
