#pragma once

#include "engine/Ref.h"
#include "sdk/vehicle/MobileController.h"

namespace sdk {

class CarController;

/// The package's settings shared by every driving scene for the rest of the process: the on-screen control
/// type and the vehicle the player drives now. Nothing here is stored; the game keeps its own choice.
class VehicleSettings {
public:
    /// The one settings object of the process.
    static VehicleSettings& Instance();

    /// The on-screen control that steers the player's vehicle.
    MobileController mobileController = MobileController::TouchScreen;
    /// Steering input per unit of sideways device tilt (gravity units) in the tilt mode.
    float gyroSensitivity = 2.0f;
    /// Whether the keyboard's "Horizontal" and "Vertical" axes and the space bar also drive the vehicle.
    bool useKeyboard = true;

    /// Switches the on-screen control.
    void SetMobileController(MobileController type) { mobileController = type; }
    /// The same from a stored number; false, and nothing changed, for a number that names no control.
    bool SetMobileController(int type);

    /// The vehicle the player drives now, or null (weak: reads null once that vehicle is destroyed).
    CarController* activePlayerVehicle() const { return activePlayerVehicle_.get(); }
    /// Makes that vehicle the player's (null: none). The package also sets it when a controllable car is
    /// switched on while none is set, and clears it when that car is switched off.
    void SetActivePlayerVehicle(CarController* vehicle);
    /// The active player vehicle, or else the first active car that the player can control; null when none.
    static CarController* PlayerVehicle();

    /// Back to the start values (the engine's statics reset calls it).
    void Reset();

private:
    VehicleSettings() = default;
    engine::Ref<CarController> activePlayerVehicle_;
};

}  // namespace sdk
