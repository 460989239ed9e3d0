// The menu's purchase grants (remove ads, every car, every level, all three) and its coin rewards.
#include "frontend/MenuManager.h"

#include "common/Keys.h"
#include "common/Progress.h"
#include "common/SceneUi.h"
#include "engine/PlayerPrefs.h"
#include "frontend/InAppScript.h"
#include "services/AdsManager.h"
#include "services/AdsRemoval.h"

namespace frontend {

using SceneUi::SetShown;

namespace {

void AddCoins(int amount) {
    Progress::AddToInt(Keys::coins, amount);
}

}  // namespace

void MenuManager::RemoveAdsIAP_Success() {
    LogEvent("remove_ads_success");
    AdsRemoval::Grant(adsManager.get());
}

void MenuManager::UnlockCarsIAP_Success() {
    LogEvent("unlock_cars_success");
    // WriteAllCars gets the number of showcase cars as its count. EnableCar then reads the
    // ownership flag again, so the lock and the buy and select buttons of the car on show follow
    // the grant at once.
    InAppScript::WriteAllCars(static_cast<int>(carObjects.size()));
    EnableCar(carNumber);
}

void MenuManager::UnlockLevelsIAP_Success() {
    LogEvent("unlock_lvl_success");
    InAppScript::WriteAllLevels(static_cast<int>(levelBtns.size()));
    LevelUnlocking();
}

void MenuManager::BuyAllIAP_Success() {
    // Once this flag is 1, OpenunlockAllCars and the daily reward's opening check stop showing
    // their offers. The three grants below log events of their own, so one purchase makes four
    // LogEvent calls.
    engine::PlayerPrefs::SetInt(Keys::IsAllInAppPurchased, 1);
    LogEvent("buy_all_success");
    RemoveAdsIAP_Success();
    UnlockCarsIAP_Success();
    UnlockLevelsIAP_Success();
}

void MenuManager::OpenunlockAllCars() {
    if (engine::PlayerPrefs::GetInt(Keys::IsAllInAppPurchased, 0) != 1) SetShown(LevelUnlockEveryThing, true);
}

void MenuManager::ShowRewarded() {
    LogEvent("rv_coins");
    // The callback captures nothing of the menu and only changes the stored balance, unlike the
    // garage's video reward, which is bound to this controller.
    if (adsManager) adsManager->ShowBothRADs(AdsManager::RewardAfterAd::Unowned([] { AddCoins(500); }));
}

void MenuManager::showRewardAd() {
    if (adsManager) adsManager->ShowBothRADs(AdsManager::RewardAfterAd::Unowned([] { AddCoins(1000); }));
}

void MenuManager::FreeCash() {
    AddCoins(10000);
    LogEvent("freecash_success");
}

}  // namespace frontend
