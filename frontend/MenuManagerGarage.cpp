// The menu's garage: the car on show with its statistics, price and video counter, browsing, buying with
// coins, unlocking by videos and choosing the car that is driven.
#include "frontend/MenuManager.h"

#include <algorithm>
#include <climits>

#include "common/GameFacts.h"
#include "common/Keys.h"
#include "common/SceneUi.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdsManager.h"

namespace frontend {

using SceneUi::SetShown;

namespace {

constexpr float kBarEaseRate = 2.0f;

template <class T>
const T* At(const std::vector<T>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? &values[index] : nullptr;
}

void EaseBar(engine::Image* bar, const std::vector<float>& targets, int car) {
    const float* target = At(targets, car);
    if (!bar || !target) return;
    const float step = std::clamp(kBarEaseRate * engine::Time::deltaTime, 0.0f, 1.0f);
    bar->SetFillAmount(bar->fillAmount() + (*target - bar->fillAmount()) * step);
}

}  // namespace

// Every frame the statistic bars ease toward the car on show, and its price and the balance are shown.
void MenuManager::Update() {
    EaseBar(powerBar, power, carNumber);
    EaseBar(weightBar, weight, carNumber);
    EaseBar(gripBar, grip, carNumber);
    EaseBar(handlingBar, handling, carNumber);
    if (carPriceText)
        if (const int* price = At(carPrice, carNumber))
            carPriceText->text = engine::FormatNumber(*price, "#,#");
    if (scoreText) {
        const int coins = engine::PlayerPrefs::GetInt(Keys::coins, 0);
        scoreText->text = coins > 0 ? engine::FormatNumber(coins, "#,#") : engine::ToText(coins);
    }
}

int MenuManager::VideosToUnlock(int car) {
    return car + 1;
}

void MenuManager::EnableCar(int number) {
    // A stored choice outside the garage (a corrupt or foreign store) shows the nearest car, as the level
    // does.
    number = std::clamp(number, 0, GameFacts::kGarageCars - 1);
    carNumber = number;
    for (int i = 0; i < static_cast<int>(carObjects.size()); ++i) SetShown(carObjects[i], i == number);
    const int n = number + 1;
    const bool owned = engine::PlayerPrefs::GetInt(Keys::BoughtCar(n), 0) == 1;
    SetShown(lockedImage, !owned);
    SetShown(selectBtn, owned);
    SetShown(buyBtn, !owned);
    SetShown(rewardedVideoBtn, !owned);
    // The first car is always owned and needs no target of its own.
    if (number >= 1 && number < GameFacts::kGarageCars) videoCount = VideosToUnlock(number);
    setText(Keys::RewardedVideoForCarCount(n));
}

void MenuManager::NextCar() {
    EnableCar(carNumber >= GameFacts::kGarageCars - 1 ? 0 : carNumber + 1);
    CreateClickSound();
}

void MenuManager::PreviousCar() {
    EnableCar(carNumber <= 0 ? GameFacts::kGarageCars - 1 : carNumber - 1);
    CreateClickSound();
}

void MenuManager::BuyCar() {
    const int* price = At(carPrice, carNumber);
    const int n = carNumber + 1;
    if (!price || engine::PlayerPrefs::GetInt(Keys::BoughtCar(n), 0) == 1) return;
    const int coins = engine::PlayerPrefs::GetInt(Keys::coins, 0);
    if (coins < *price) return;
    engine::PlayerPrefs::SetInt(Keys::coins, coins - *price);
    engine::PlayerPrefs::SetInt(Keys::BoughtCar(n), 1);
    LogEvent("car" + engine::ToText(n) + "_bought");
    EnableCar(carNumber);
}

void MenuManager::WatchVideoToUnlockCar() {
    const int car = carNumber;
    if (adsManager)
        adsManager->ShowBothRADs(
            AdsManager::RewardAfterAd(this, [this, car] { RewardForWatchVideoToUnlockCar(car); }));
    LogEvent("rv_car_" + engine::ToText(car + 1));
}

void MenuManager::RewardForWatchVideoToUnlockCar(int car) {
    // The video counts toward the car it was asked for, even when the player browsed on while it played.
    const int n = car + 1;
    const std::string key = Keys::RewardedVideoForCarCount(n);
    const int stored = engine::PlayerPrefs::GetInt(key, 0);
    const int count = stored < INT_MAX ? stored + 1 : stored;
    engine::PlayerPrefs::SetInt(key, count);
    if (count >= VideosToUnlock(car)) engine::PlayerPrefs::SetInt(Keys::BoughtCar(n), 1);
    EnableCar(carNumber);
}

void MenuManager::setText(const std::string& s) {
    if (!remainingRewardedVideoAds) return;
    remainingRewardedVideoAds->text =
        engine::ToText(videoCount - engine::PlayerPrefs::GetInt(s, 0)) + " / " + engine::ToText(videoCount);
}

void MenuManager::SelectCar() {
    engine::PlayerPrefs::SetInt(Keys::selected_car, carNumber);
    EnableCar(carNumber);
    SetShown(MainMenu, true);
}

void MenuManager::ChangeCarbacktoSelectedCar() {
    EnableCar(engine::PlayerPrefs::GetInt(Keys::selected_car, 0));
}

void MenuManager::CreateClickSound() {
    if (clickSound.valid()) clickSound.Instantiate();
}

}  // namespace frontend
