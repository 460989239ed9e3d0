/*
 * Plays a tilt as a coroutine, stage by stage, each easing from where the last one ended to the
 * yaw-turned axis scaled by the stage's offset. The starting angles are remembered and put back at
 * the end. The part is held through a Ref and checked again after each wait, as it may be
 * destroyed between frames.
 */
#include "parkingjam/PieceTilt.h"

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "parkingjam/GameConfigurations.h"
#include "parkingjam/GameController.h"

namespace parkingjam {

namespace {

// Euler angles read back lie in [0, 360); a tilt of a few degrees either way is meant about 0.
engine::Vector3 Signed(const engine::Vector3& e) {
    // 350 becomes -10, so easing towards 5 covers 15 degrees instead of swinging 345 the other
    // way.
    auto s = [](float a) { return a > 180.0f ? a - 360.0f : a; };
    return {s(e.x), s(e.y), s(e.z)};
}

}  // namespace

engine::Routine PieceTilt::Play(engine::Transform* part, float xRotation, float zRotation, float yaw,
                                engine::Vector3 added) {
    engine::Ref<engine::Transform> ref(part);
    const GameConfigurations* config = GameController::GetGameConfigurations();
    if (!ref || !config) co_return;
    const engine::Vector3 remembered = ref->localEulerAngles();
    engine::Vector3 current = Signed(remembered);
    const engine::Vector3 axis =
        engine::Quaternion::Euler(0.0f, yaw, 0.0f) * engine::Vector3(xRotation, 0.0f, zRotation);
    for (const CollisionData& stage : config->collisionData) {
        const engine::Vector3 start = current;
        const engine::Vector3 target = axis * stage.offset + added;
        // A stage of zero duration skips this loop, so nothing is divided by zero and its target
        // is set directly below.
        for (float elapsed = 0.0f; elapsed < stage.duration; elapsed += engine::Time::deltaTime) {
            if (!ref) co_return;
            current = engine::Vector3::LerpUnclamped(
                start, target, sdk::EaseValue(stage.easeFunction, elapsed / stage.duration));
            ref->SetLocalEulerAngles(current);
            co_await engine::NextFrame{};
        }
        // The last frame usually falls short of the full duration, so the stage is finished
        // exactly on its target.
        current = target;
        if (ref) ref->SetLocalEulerAngles(current);
    }
    if (ref) ref->SetLocalEulerAngles(remembered);
}

}  // namespace parkingjam
