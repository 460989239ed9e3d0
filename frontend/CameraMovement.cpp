/*
 * Computes the pose afresh from the real time, so nothing accumulates between frames. One lap
 * takes 2 pi / 0.25, about 25 s, at heights from 4 to 8.
 */
#include "frontend/CameraMovement.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"

namespace frontend {

void CameraMovement::Methods(engine::MethodTable<CameraMovement>&) {}

void CameraMovement::Update() {
    const float t = static_cast<float>(engine::Time::realtimeSinceStartup);
    transform()->SetPosition(
        {15.0f * std::cos(0.25f * t), 2.0f * std::sin(0.25f * t) + 6.0f, 25.0f * std::sin(0.25f * t)});
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, -14.5f * t - 90.0f, 0.0f));
}

}  // namespace frontend
