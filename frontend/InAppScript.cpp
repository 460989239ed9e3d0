/*
 * Each product's callback gives Route three ways to make the grant, and Route stops at the first
 * that takes it. The fallback grants log an event and then write the stored keys, or call
 * AdsRemoval for the ads product.
 */
#include "frontend/InAppScript.h"

#include "common/Keys.h"
#include "common/PurchaseGrants.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "frontend/MenuManager.h"
#include "services/AdsManager.h"
#include "services/AdsRemoval.h"

namespace frontend {

namespace {

// Without an ads manager in the scene the event is dropped, and the grant that follows still runs.
void SendEvent(const std::string& name) {
    if (auto* adsManager = engine::FindObjectOfType<AdsManager>()) adsManager->Log_FB_Event(name);
}

// The live menu's grant; else the live level's; else the router's own.
void Route(void (MenuManager::*menuGrant)(), const OwnedAction& levelGrant, void (*ownGrant)()) {
    if (auto* menu = MenuManager::instance.get())
        (menu->*menuGrant)();
    else if (!levelGrant())
        ownGrant();
}

}  // namespace

void InAppScript::Methods(engine::MethodTable<InAppScript>& m) {
    m.Add("RemoveAdsIAP_Success", &InAppScript::RemoveAdsIAP_Success);
    m.Add("UnlockCarsIAP_Success", &InAppScript::UnlockCarsIAP_Success);
    m.Add("UnlockLevelsIAP_Success", &InAppScript::UnlockLevelsIAP_Success);
    m.Add("BuyAllIAP_Success", &InAppScript::BuyAllIAP_Success);
}

void InAppScript::RemoveAdsIAP_Success() {
    Route(&MenuManager::RemoveAdsIAP_Success, PurchaseGrants::inLevel.removeAds, GrantRemoveAds);
}

void InAppScript::UnlockCarsIAP_Success() {
    Route(&MenuManager::UnlockCarsIAP_Success, PurchaseGrants::inLevel.allCars, GrantAllCars);
}

void InAppScript::UnlockLevelsIAP_Success() {
    Route(&MenuManager::UnlockLevelsIAP_Success, PurchaseGrants::inLevel.allLevels, GrantAllLevels);
}

void InAppScript::BuyAllIAP_Success() {
    Route(&MenuManager::BuyAllIAP_Success, PurchaseGrants::inLevel.everything, GrantEverything);
}

// Starts at 2 because the menu's Awake marks car 1 as bought. A count of 3 writes the keys of cars
// 2 and 3; a count of 1 writes nothing.
void InAppScript::WriteAllCars(int carCount) {
    for (int n = 2; n <= carCount; ++n) engine::PlayerPrefs::SetInt(Keys::BoughtCar(n), 1);
}

void InAppScript::WriteAllLevels(int levelButtons) {
    // The key holds the zero-based index of the last open level, so 10 buttons store 9. An empty
    // list would store -1 and is skipped.
    if (levelButtons > 0) engine::PlayerPrefs::SetInt(Keys::unlocked_levels, levelButtons - 1);
}

void InAppScript::GrantRemoveAds() {
    SendEvent("remove_ads_success");
    AdsRemoval::Grant(engine::FindObjectOfType<AdsManager>());
}

void InAppScript::GrantAllCars() {
    SendEvent("unlock_cars_success");
    WriteAllCars(kShippedGarageCars);
}

void InAppScript::GrantAllLevels() {
    SendEvent("unlock_lvl_success");
    WriteAllLevels(kShippedLevelButtons);
}

void InAppScript::GrantEverything() {
    // The single grants below log their own events too, so one purchase sends four events,
    // "buy_all_success" first.
    engine::PlayerPrefs::SetInt(Keys::IsAllInAppPurchased, 1);
    SendEvent("buy_all_success");
    GrantRemoveAds();
    GrantAllCars();
    GrantAllLevels();
}

}  // namespace frontend
