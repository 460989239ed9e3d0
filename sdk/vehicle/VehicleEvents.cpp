/*
 * Defines the package's static events and registers a callback that empties their subscriber
 * lists.
 */
#include "sdk/vehicle/VehicleEvents.h"

#include "engine/Statics.h"

namespace sdk {

engine::Event<CarController*, const engine::Collision&> VehicleEvents::playerCollision;
engine::Event<engine::PointerEventData&> VehicleEvents::cameraDrag;
engine::Event<CarController*> VehicleEvents::playerEnteredVehicle;
engine::Event<CarController*> VehicleEvents::playerExitedVehicle;

namespace {
// The constant exists for its initializer, which registers the callback before use; an event added
// to the class needs its own Clear here.
const bool kResetRegistered = engine::Statics::Register([] {
    VehicleEvents::playerCollision.Clear();
    VehicleEvents::cameraDrag.Clear();
    VehicleEvents::playerEnteredVehicle.Clear();
    VehicleEvents::playerExitedVehicle.Clear();
});
}  // namespace

}  // namespace sdk
