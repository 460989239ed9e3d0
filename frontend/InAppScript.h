#pragma once

#include "common/GameFacts.h"
#include "engine/MonoBehaviour.h"

namespace frontend {

/// Routes a completed purchase to whoever can grant it: the live menu, else the live parking level (through
/// the grants it put in PurchaseGrants), else it writes the grant's keys itself, so that a purchase finished
/// anywhere is never lost. Holds no state.
class InAppScript : public engine::MonoBehaviour {
    ENGINE_METHODS(InAppScript)
public:
    /// Level buttons and garage cars of the shipped menu: what a grant made without a menu opens.
    static constexpr int kShippedLevelButtons = GameFacts::kParkingLevels;
    static constexpr int kShippedGarageCars = GameFacts::kGarageCars;

    // Bound to the purchase buttons' success callbacks.
    /// Routes the remove-ads product.
    void RemoveAdsIAP_Success();
    /// Routes the all-cars product.
    void UnlockCarsIAP_Success();
    /// Routes the all-levels product.
    void UnlockLevelsIAP_Success();
    /// Routes the buy-everything product.
    void BuyAllIAP_Success();

    // The keys each grant writes, shared with the menu's grants.
    /// Owns every garage car from the second up to `carCount`.
    static void WriteAllCars(int carCount);
    /// Opens every one of `levelButtons` levels (nothing for an empty list).
    static void WriteAllLevels(int levelButtons);

private:
    // The grants made when neither a menu nor a parking level is live, with the menu's events.
    static void GrantRemoveAds();
    static void GrantAllCars();
    static void GrantAllLevels();
    static void GrantEverything();
};

}  // namespace frontend
