/*
 * Holds the on-screen input values, which start at 0, and registers their reset with the engine's
 * statics.
 */
#include "sdk/vehicle/MobileInput.h"

#include "engine/Statics.h"

namespace sdk {

float MobileInput::gas = 0.0f;
float MobileInput::brake = 0.0f;
float MobileInput::handbrake = 0.0f;
float MobileInput::steerLeft = 0.0f;
float MobileInput::steerRight = 0.0f;
float MobileInput::steeringWheel = 0.0f;

namespace {
// Exists for its initialiser, which registers the callback during static initialisation.
const bool kResetRegistered = engine::Statics::Register([] { MobileInput::Reset(); });
}  // namespace

void MobileInput::Reset() {
    gas = brake = handbrake = steerLeft = steerRight = steeringWheel = 0.0f;
}

}  // namespace sdk
