/*
 * Keeps the car the player sits in, its `canControl` flag, the active vehicle in VehicleSettings,
 * the camera and the enter and exit events in step.
 */
#include "sdk/vehicle/EnterExitManager.h"

#include <utility>

#include "engine/GameObject.h"
#include "sdk/vehicle/CarController.h"
#include "sdk/vehicle/VehicleEvents.h"
#include "sdk/vehicle/VehicleSettings.h"

namespace sdk {

void EnterExitManager::Methods(engine::MethodTable<EnterExitManager>& m) {
    m.Add("ExitVehicle", &EnterExitManager::ExitVehicle);
}

void EnterExitManager::EnterVehicle(CarController* vehicle) {
    if (!engine::IsAlive(vehicle)) return;
    // The old car's exit event goes out before the new car's enter event; entering the same car
    // again skips the exit.
    if (current_ && current_.get() != vehicle) ExitVehicle();
    current_ = vehicle;
    vehicle->canControl = true;
    VehicleSettings::Instance().SetActivePlayerVehicle(vehicle);
    ToggleCamera(true);
    VehicleEvents::playerEnteredVehicle.Invoke(vehicle);
}

void EnterExitManager::ExitVehicle() {
    CarController* vehicle = current_.get();
    if (!vehicle) return;
    // Cleared before the event is raised, so a listener calling ExitVehicle again returns at once.
    current_.reset();
    vehicle->canControl = false;
    VehicleSettings& settings = VehicleSettings::Instance();
    // If another vehicle has become the active one meanwhile, it stays active.
    if (settings.activePlayerVehicle() == vehicle) settings.SetActivePlayerVehicle(nullptr);
    ToggleCamera(false);
    VehicleEvents::playerExitedVehicle.Invoke(vehicle);
}

void EnterExitManager::ToggleCamera(bool on) const {
    if (engine::IsAlive(cameraObject))
        cameraObject->SendMessage("ToggleCamera", engine::Arg(std::in_place_type<bool>, on), false);
}

}  // namespace sdk
