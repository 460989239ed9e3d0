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

void SendEvent(const std::string& name) {
    if (auto* adsManager = engine::FindObjectOfType<AdsManager>()) adsManager->Log_FB_Event(name);
}

}  // namespace

void InAppScript::Methods(engine::MethodTable<InAppScript>& m) {
    m.Add("RemoveAdsIAP_Success", &InAppScript::RemoveAdsIAP_Success);
    m.Add("UnlockCarsIAP_Success", &InAppScript::UnlockCarsIAP_Success);
    m.Add("UnlockLevelsIAP_Success", &InAppScript::UnlockLevelsIAP_Success);
    m.Add("BuyAllIAP_Success", &InAppScript::BuyAllIAP_Success);
}

void InAppScript::RemoveAdsIAP_Success() {
    if (auto* menu = MenuManager::instance.get())
        menu->RemoveAdsIAP_Success();
    else if (!PurchaseGrants::inLevel.removeAds())  // no live level granted it
        GrantRemoveAds();
}

void InAppScript::UnlockCarsIAP_Success() {
    if (auto* menu = MenuManager::instance.get())
        menu->UnlockCarsIAP_Success();
    else if (!PurchaseGrants::inLevel.allCars())  // no live level granted it
        GrantAllCars();
}

void InAppScript::UnlockLevelsIAP_Success() {
    if (auto* menu = MenuManager::instance.get())
        menu->UnlockLevelsIAP_Success();
    else if (!PurchaseGrants::inLevel.allLevels())  // no live level granted it
        GrantAllLevels();
}

void InAppScript::BuyAllIAP_Success() {
    if (auto* menu = MenuManager::instance.get())
        menu->BuyAllIAP_Success();
    else if (!PurchaseGrants::inLevel.everything())  // no live level granted it
        GrantEverything();
}

void InAppScript::WriteAllCars(int carCount) {
    for (int n = 2; n <= carCount; ++n) engine::PlayerPrefs::SetInt(Keys::BoughtCar(n), 1);
}

void InAppScript::WriteAllLevels(int levelButtons) {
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
    engine::PlayerPrefs::SetInt(Keys::IsAllInAppPurchased, 1);
    SendEvent("buy_all_success");
    GrantRemoveAds();
    GrantAllCars();
    GrantAllLevels();
}

}  // namespace frontend
