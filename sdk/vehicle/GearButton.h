#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace sdk {

/// The on-screen drive/reverse control of a semi-automatic gearbox, where the pedals never choose the
/// direction: a tap (bound to "Toggle" on the object's button) takes the player's car from a forward gear to
/// reverse or back to first gear. It is offered only while the player's car has that gearbox; otherwise its
/// picture lets taps through and both indicators are hidden.
class GearButton : public engine::MonoBehaviour {
    ENGINE_METHODS(GearButton)

public:
    engine::Ref<engine::GameObject> D;  ///< shown while the car is in, or changing to, a forward gear
    engine::Ref<engine::GameObject> R;  ///< shown while the car is in, or changing to, reverse

    /// Reverse from a forward gear, first gear from reverse; nothing without a semi-automatic player car.
    void Toggle();

protected:
    void LateUpdate() override;
};

}  // namespace sdk
