#pragma once

#include "common/OwnedAction.h"

/// The four purchase grants of the scene controller that takes a completed purchase while no menu is loaded
/// (a parking level). The controller puts its own here as it wakes; the purchase router runs them without
/// knowing the controller, and each is dropped with the object that owns it.
class PurchaseGrants {
public:
    OwnedAction removeAds;   ///< the remove-ads product
    OwnedAction allCars;     ///< every car
    OwnedAction allLevels;   ///< every level
    OwnedAction everything;  ///< the three together

    /// The grants of the live level controller (the last one woken); none once its scene is gone.
    static PurchaseGrants inLevel;
};
