/*
 * Turns pointer presses into full-on or full-off pedal and arrow values: pressing, releasing and
 * being disabled all end in Write, which picks the shared MobileInput entry by `kind`.
 */
#include "sdk/vehicle/ControllerButton.h"

#include "sdk/vehicle/MobileInput.h"

namespace sdk {

void ControllerButton::OnPointerDown(engine::PointerEventData&) {
    pressed_ = true;
    Write(1.0f);
}

void ControllerButton::OnPointerUp(engine::PointerEventData&) {
    pressed_ = false;
    Write(0.0f);
}

// The early return keeps a button that isn't held from zeroing an entry that another control may
// be holding.
void ControllerButton::OnDisable() {
    // A control hidden under the finger would otherwise hold its pedal down for good.
    if (!pressed_) return;
    pressed_ = false;
    Write(0.0f);
}

void ControllerButton::Write(float value) const {
    switch (kind) {
        case Kind::Gas:
            MobileInput::gas = value;
            break;
        case Kind::Brake:
            MobileInput::brake = value;
            break;
        case Kind::Handbrake:
            MobileInput::handbrake = value;
            break;
        case Kind::Left:
            MobileInput::steerLeft = value;
            break;
        case Kind::Right:
            MobileInput::steerRight = value;
            break;
    }
}

}  // namespace sdk
