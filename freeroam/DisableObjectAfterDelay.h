#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace parking {
class CarCollisions;
}

namespace freeroam {

/// Hides its object a set time after each time it is shown, and lets the player's car move again.
class DisableObjectAfterDelay : public engine::MonoBehaviour {
    ENGINE_METHODS(DisableObjectAfterDelay)
public:
    float delay = 0.0f;                             ///< seconds from showing to hiding
    engine::Ref<parking::CarCollisions> carObject;  ///< the player's car, looked up when needed

    /// Reached by Invoke `delay` seconds after the object was shown.
    void DisableNow();

protected:
    void OnEnable() override;
};

}  // namespace freeroam
