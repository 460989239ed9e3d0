#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace sdk {

class CarController;

/// Puts the player into a vehicle and takes them out again. Entering hands the car to the player (it
/// becomes the active player vehicle and may be driven); leaving takes control away. Both send the message
/// "ToggleCamera" with true on entering and false on leaving to `cameraObject`, and raise VehicleEvents.
class EnterExitManager : public engine::MonoBehaviour {
    ENGINE_METHODS(EnterExitManager)

public:
    /// The chase camera's object, told about every entry and exit.
    engine::GameObject* cameraObject = nullptr;

    /// The player gets into `vehicle` (leaving the one they were in, if another).
    void EnterVehicle(CarController* vehicle);
    /// The player gets out of the vehicle they are in; nothing happens when they are in none.
    void ExitVehicle();
    /// The vehicle the player is in, or null.
    CarController* currentVehicle() const { return current_.get(); }

private:
    void ToggleCamera(bool on) const;
    engine::Ref<CarController> current_;
};

}  // namespace sdk
