/*
 * Update moves the pivot above this object, turns it and adjusts the height; LateUpdate then
 * places the camera from the result, so it uses the pivot of the same frame.
 */
#include "frontend/Camera_movement.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"

namespace frontend {

void Camera_movement::Methods(engine::MethodTable<Camera_movement>&) {}

void Camera_movement::Update() {
    if (!center_point) return;
    center_point->SetPosition(transform()->position() + engine::Vector3(0.0f, kPivotHeight, 0.0f));
    center_point->Rotate(engine::Vector3::up(),
                         engine::Input::GetAxis("Mouse X") * engine::Time::deltaTime * orbiting_speed,
                         engine::Space::World);
    // The axis is subtracted, so a positive "Mouse Y" lowers the camera. Clamping each frame also
    // pulls in a starting height outside the limits.
    height = engine::Mathf::Clamp(
        height - engine::Input::GetAxis("Mouse Y") * engine::Time::deltaTime * vertical_speed, min_height,
        max_height);
}

void Camera_movement::LateUpdate() {
    if (!center_point || !player_cam) return;
    player_cam->SetPosition(center_point->position() - center_point->forward() * distance +
                            engine::Vector3::up() * height);
    player_cam->LookAt(center_point);
}

}  // namespace frontend
