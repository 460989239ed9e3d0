#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace frontend {

/// Rocks its object to and fro about an axis, on a sine of game time, around the rotation it started with.
class RotationOffset : public engine::MonoBehaviour {
    ENGINE_METHODS(RotationOffset)
public:
    float Amplitude = 15.0f;                               ///< the largest swing, in degrees
    engine::Vector3 sinDirection = engine::Vector3::up();  ///< the axis of the swing
    float Offset = 0.0f;                                   ///< phase of the sine, in radians
    float Speed = 1.0f;                                    ///< radians of the sine per second
    engine::Space space = engine::Space::Self;             ///< whether the local or the world rotation rocks

protected:
    void Start() override;
    void Update() override;

private:
    engine::Quaternion initialRotation_;
};

}  // namespace frontend
