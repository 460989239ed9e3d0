#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class Image;
}

namespace parking {

/// The drive/reverse button: each press switches the player's car between first gear and reverse and lights
/// the D or the R indicator.
class GearSystem : public engine::MonoBehaviour {
    ENGINE_METHODS(GearSystem)
public:
    engine::Image* D = nullptr;  ///< lit while in drive
    engine::Image* R = nullptr;  ///< lit while in reverse
    bool isInDrive = true;       ///< the car is taken to be in a forward gear

    /// Bound to the gear button: reverse when in drive, first gear otherwise.
    void ToggleGear();
    /// Lights D exactly when isDrive and R exactly when isReverse.
    void UpdateGearUI(bool isDrive, bool isReverse);
};

}  // namespace parking
