#pragma once

#include "engine/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace parkingjam {

/// The tilt a bumped car or obstacle plays on its collidable part, stage by stage of the game's collision
/// data, before it settles back to the pose it had.
class PieceTilt {
public:
    /// `yaw` in degrees turns the tilt axis; `added` is laid over every stage's target.
    static engine::Routine Play(engine::Transform* part, float xRotation, float zRotation, float yaw,
                                engine::Vector3 added);
};

}  // namespace parkingjam
