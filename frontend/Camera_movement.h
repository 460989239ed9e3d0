#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"

namespace frontend {

/// An orbit camera driven by the mouse axes: turns a pivot above its own object and keeps the camera behind
/// it.
class Camera_movement : public engine::MonoBehaviour {
    ENGINE_METHODS(Camera_movement)
public:
    engine::Transform* player_cam = nullptr;    ///< the camera that is placed
    engine::Transform* center_point = nullptr;  ///< the pivot it orbits and looks at
    float distance = 0.0f;                      ///< how far behind the pivot the camera stays
    float max_height = 0.0f;                    ///< highest camera offset above the pivot
    float min_height = 0.0f;                    ///< lowest camera offset
    float orbiting_speed = 0.0f;                ///< degrees per second per unit of "Mouse X"
    float vertical_speed = 0.0f;                ///< height per second per unit of "Mouse Y"
    float height = 0.0f;                        ///< the camera's current offset above the pivot

    /// How far above the object the pivot sits.
    static constexpr float kPivotHeight = 1.57f;

protected:
    void Update() override;
    void LateUpdate() override;
};

}  // namespace frontend
