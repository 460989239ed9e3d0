#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace sdk {

class CarController;

/// The package's follow camera: sits `distance` behind and `height` above the player vehicle, swings after
/// its heading and height with some damping, and looks at a point above it. Goes on the camera's object.
class VehicleCamera : public engine::MonoBehaviour {
public:
    float distance = 6.0f;         ///< metres behind the car
    float height = 2.5f;           ///< metres above it
    float lookAtHeight = 1.0f;     ///< the point looked at, above the car's origin
    float rotationDamping = 3.0f;  ///< how fast the heading follows the car's (per second)
    float heightDamping = 2.0f;    ///< how fast the height follows

    /// The car followed; the active player vehicle when none is set.
    engine::Ref<CarController> playerCar;

    /// Follows `car` from now on, starting right behind it.
    void SetTarget(CarController* car);
    /// The car followed now, or null.
    CarController* target() const;

protected:
    void LateUpdate() override;

private:
    bool placed_ = false;  // the next follow snaps into place
    float yaw_ = 0.0f;
    float height_ = 0.0f;
    engine::Ref<CarController> lastTarget_;
};

}  // namespace sdk
