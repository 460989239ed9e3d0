/*
 * Holds the process-wide driving settings in one lazily built object and finds the player's car,
 * preferring the registered one over a scene search.
 */
#include "sdk/vehicle/VehicleSettings.h"

#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "sdk/vehicle/CarController.h"

namespace sdk {

namespace {
const bool kResetRegistered = engine::Statics::Register([] { VehicleSettings::Instance().Reset(); });
}  // namespace

VehicleSettings& VehicleSettings::Instance() {
    static VehicleSettings settings;
    return settings;
}

bool VehicleSettings::SetMobileController(int type) {
    // The bounds rely on TouchScreen being the lowest enumerator and SteeringWheel the highest,
    // with no gaps between them.
    if (type < static_cast<int>(MobileController::TouchScreen) ||
        type > static_cast<int>(MobileController::SteeringWheel))
        return false;
    mobileController = static_cast<MobileController>(type);
    return true;
}

void VehicleSettings::SetActivePlayerVehicle(CarController* vehicle) {
    activePlayerVehicle_ = vehicle;
}

CarController* VehicleSettings::PlayerVehicle() {
    if (CarController* active = Instance().activePlayerVehicle()) return active;
    // Fallback search on each call; the car found is returned but not stored as the active one.
    for (CarController* car : engine::FindObjectsOfType<CarController>())
        if (car->isActiveAndEnabled() && car->canControl) return car;
    return nullptr;
}

void VehicleSettings::Reset() {
    mobileController = MobileController::TouchScreen;
    gyroSensitivity = 2.0f;
    useKeyboard = true;
    activePlayerVehicle_.reset();
}

}  // namespace sdk
