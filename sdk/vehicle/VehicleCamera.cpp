/*
 * Trails a car with a damped yaw and height, recomputed from its transform in each LateUpdate. An
 * explicitly set car wins, otherwise the active player vehicle from VehicleSettings is followed.
 * The placed_ flag decides between snapping and easing.
 */
#include "sdk/vehicle/VehicleCamera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "sdk/vehicle/CarController.h"
#include "sdk/vehicle/VehicleSettings.h"

namespace sdk {

void VehicleCamera::SetTarget(CarController* car) {
    playerCar = car;
    placed_ = false;
}

CarController* VehicleCamera::target() const {
    if (CarController* car = playerCar.get()) return car;
    return VehicleSettings::Instance().activePlayerVehicle();
}

void VehicleCamera::LateUpdate() {
    CarController* car = target();
    if (!car || !car->gameObject()->activeInHierarchy()) return;
    // Catches a change of the fallback vehicle, which never passes through SetTarget.
    if (lastTarget_.get() != car) placed_ = false;
    lastTarget_ = car;
    const engine::Transform* followed = car->transform();
    const engine::Vector3 carPosition = followed->position();
    const float wantedYaw = followed->eulerAngles().y;
    const float wantedHeight = carPosition.y + height;
    const float dt = engine::Time::deltaTime;
    if (!placed_) {
        yaw_ = wantedYaw;
        height_ = wantedHeight;
        placed_ = true;
    } else {
        // LerpAngle turns the short way, so 350 to 10 degrees passes 360. With damping 3 and a
        // 0.02 s frame the step is 0.06 of the gap; the clamp stops a long frame from
        // overshooting.
        yaw_ = engine::Mathf::LerpAngle(yaw_, wantedYaw, std::clamp(rotationDamping * dt, 0.0f, 1.0f));
        height_ = engine::Mathf::Lerp(height_, wantedHeight, std::clamp(heightDamping * dt, 0.0f, 1.0f));
    }
    engine::Vector3 position =
        carPosition - engine::Quaternion::Euler(0.0f, yaw_, 0.0f) * engine::Vector3::forward() * distance;
    // Replaces the car's own height, as the yaw-only offset is horizontal.
    position.y = height_;
    transform()->SetPosition(position);
    transform()->LookAt(carPosition + engine::Vector3::up() * lookAtHeight);
}

}  // namespace sdk
