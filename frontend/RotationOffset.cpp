/*
 * Takes the starting rotation once, then rebuilds the pose from it every frame, so rounding errors
 * never add up.
 */
#include "frontend/RotationOffset.h"

#include <cmath>

#include "engine/Time.h"

namespace frontend {

void RotationOffset::Methods(engine::MethodTable<RotationOffset>&) {}

void RotationOffset::Start() {
    initialRotation_ = space == engine::Space::Self ? transform()->localRotation() : transform()->rotation();
}

void RotationOffset::Update() {
    // With Amplitude 15, Speed 1 and Offset 0 the angle is 0 at time 0 and 15 at about 1.57 s.
    const float angle = Amplitude * std::sin(engine::Time::time * Speed + Offset);
    const engine::Quaternion rotation = initialRotation_ * engine::Quaternion::AngleAxis(angle, sinDirection);
    if (space == engine::Space::Self)
        transform()->SetLocalRotation(rotation);
    else
        transform()->SetRotation(rotation);
}

}  // namespace frontend
