/*
 * Runs one parking attempt, from placing the chosen car in the chosen level to the win or fail
 * panels and the coins. Start reads the player's choices from PlayerPrefs, and Next and Restart
 * work by changing the store and loading the scene again. The win and fail paths move from panel
 * to panel through Invoke, while rewards are paid in callbacks handed to the ads manager. In the
 * store levels count from 1, but once Start has run selected_level is a zero-based index.
 */
#include "parking/GameManager.h"

#include <algorithm>

#include "common/GameFacts.h"
#include "common/Keys.h"
#include "common/Progress.h"
#include "common/PurchaseGrants.h"
#include "common/SceneUi.h"
#include "common/SoundSettings.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"
#include "parking/CarCollisions.h"
#include "parking/EnableNoThanksBtn.h"
#include "sdk/rate/RateUsPopup.h"
#include "services/AdsManager.h"
#include "services/AdsRemoval.h"
#include "services/Logging.h"

namespace parking {

using SceneUi::SetShown;

engine::Ref<GameManager> GameManager::Instance;
ENGINE_RESET_STATIC(GameManager::Instance, nullptr);

namespace {

const int kWinCoins = 1000;
const int kLastUnlockableLevel = GameFacts::kParkingLevels - 1;  // winning it opens the last level
const int kAllLevelsUnlocked = GameFacts::kParkingLevels;
const int kExtraChanceHits = 5;

// Index into a scene array, pulled to the nearest entry: the store may hold anything (an absent key reads 0).
int ClampIndex(int index, std::size_t count) {
    // Needs a count of at least 1, since std::clamp requires its upper bound not to be below the
    // lower. With 5 entries, 7 gives 4 and -3 gives 0.
    return std::clamp(index, 0, static_cast<int>(count) - 1);
}

}  // namespace

// Invoke and CancelInvoke find methods by these strings, so a method renamed here must be renamed
// in those calls too.
void GameManager::Methods(engine::MethodTable<GameManager>& m) {
    m.Add("Next", &GameManager::Next);
    m.Add("Restart", &GameManager::Restart);
    m.Add("Home", &GameManager::Home);
    m.Add("GamePause", &GameManager::GamePause);
    m.Add("GameResume", &GameManager::GameResume);
    m.Add("OpenControls", &GameManager::OpenControls);
    m.Add("CloseControls", &GameManager::CloseControls);
    m.Add("ShowRateUs", &GameManager::ShowRateUs);
    m.Add("TurnOffDummyLoading", &GameManager::TurnOffDummyLoading);
    m.Add("afterpause", &GameManager::afterpause);
    m.Add("CompleteMethod", &GameManager::CompleteMethod);
    m.Add("CompleteMethod_2", &GameManager::CompleteMethod_2);
    m.Add("FailMethod", &GameManager::FailMethod);
    m.Add("FailRewardTimer", &GameManager::FailRewardTimer);
    m.Add("FailMethod_2", &GameManager::FailMethod_2);
    m.Add("ActivateHomeBtn", &GameManager::ActivateHomeBtn);
    m.Add("ShowInterstitial", &GameManager::ShowInterstitial);
    m.Add("ShowRewarded", &GameManager::ShowRewarded);
    m.Add("MultixReward", &GameManager::MultixReward);
    m.Add("NoThanksMethod", &GameManager::NoThanksMethod);
    m.Add("DoubleReward", &GameManager::DoubleReward);
    m.Add("GetExtraChance", &GameManager::GetExtraChance);
    m.Add("EnableExtraBtns", &GameManager::EnableExtraBtns);
    m.Add("AddCoinsOnRewardedVideo", &GameManager::AddCoinsOnRewardedVideo);
    m.Add("AddCoinsForMultiX", &GameManager::AddCoinsForMultiX);
    m.Add("AddCoinsForDoubleReward", &GameManager::AddCoinsForDoubleReward);
    m.Add("GetExtraChanceReward", &GameManager::GetExtraChanceReward);
    m.Add("RemoveAdsIAP_Success", &GameManager::RemoveAdsIAP_Success);
    m.Add("UnlockCarsIAP_Success", &GameManager::UnlockCarsIAP_Success);
    m.Add("UnlockLevelsIAP_Success", &GameManager::UnlockLevelsIAP_Success);
    m.Add("BuyAllIAP_Success", &GameManager::BuyAllIAP_Success);
}

// ---- Set-up -------------------------------------------------------------------------------------------

void GameManager::Awake() {
    // Time scale and volume outlast a scene load. An attempt left while paused or failed would
    // otherwise start the next one frozen or silent.
    engine::Time::timeScale = 1.0f;
    engine::AudioListener::volume = 1.0f;
    Instance = this;
    // A purchase completed while no menu is loaded is granted here.
    PurchaseGrants::inLevel = {OwnedAction::Of(this, &GameManager::RemoveAdsIAP_Success),
                               OwnedAction::Of(this, &GameManager::UnlockCarsIAP_Success),
                               OwnedAction::Of(this, &GameManager::UnlockLevelsIAP_Success),
                               OwnedAction::Of(this, &GameManager::BuyAllIAP_Success)};
}

void GameManager::Start() {
    SetShown(DummyLoading, true);
    Invoke("TurnOffDummyLoading", 1.0f);

    if (!carObjects.empty()) {
        targetCar =
            carObjects[ClampIndex(engine::PlayerPrefs::GetInt(Keys::selected_car, 0), carObjects.size())];
        if (targetCar) targetCar->transform()->SetParent(nullptr);
    }

    selected_level = engine::PlayerPrefs::GetInt(Keys::selected_level, 0);
    SetShown(newlyCreatedEnvironment, true);
    // The shorter array sets the limit, so one index is valid for both the level and its start
    // marker.
    const std::size_t levelCount = std::min(Levels.size(), CarPositions.size());
    if (levelCount == 0) {
        engine::Debug::LogError("GameManager: the scene has no levels to play");
        selected_level = 0;
    } else {
        // An absent key reads 0 and becomes level 1; a number past the end becomes the last level.
        selected_level = std::clamp(selected_level, 1, static_cast<int>(levelCount));
        // The label keeps its fixed "0" whatever the number of digits: level 7 reads 07, level 12 reads 012.
        if (LevelText) LevelText->text = "LEVEL 0" + engine::ToText(selected_level);
        // From here on it is an index: a stored 7 shows LEVEL 07, uses entry 6 and is reported in
        // events as 7 again.
        selected_level -= 1;
        SetShown(Levels[selected_level], true);
        if (engine::Transform* marker = CarPositions[selected_level]; marker && targetCar) {
            marker->SetParent(nullptr);
            engine::Transform* car = targetCar->transform();
            car->SetPosition(marker->position());
            car->SetEulerAngles(marker->eulerAngles());
            // Every car starts at the same height, whatever the marker's own.
            const engine::Vector3 placed = car->position();
            car->SetPosition({placed.x, 2.0f, placed.z});
        }
    }
    // Shown after the placing, so a car that starts hidden does not appear away from its marker.
    SetShown(targetCar, true);

    adsManager = engine::FindObjectOfType<AdsManager>();
    if (adsManager) adsManager->HidAd_BannerMediumView();

    eventLevelNumber = selected_level + 1;
    eventLevelNumberString = engine::ToText(eventLevelNumber);
    Logging::Log("Level_Start_" + engine::ToText(selected_level + 1));
    SendEvent("lvl_start" + eventLevelNumberString);

    SoundSettings::ApplyMusic(GetComponent<engine::AudioSource>());
    StartCoroutine(SoundSettings::ForceUpdateVolume(SoundSettings::SavedVolume()));
}

void GameManager::TurnOffDummyLoading() {
    SetShown(DummyLoading, false);
}

// ---- Navigation and pause -----------------------------------------------------------------------------

void GameManager::Next() {
    // Compares the index but raises the stored number: after level 7 the index is 6 and the store
    // goes from 7 to 8.
    if (selected_level <= 19)
        Progress::AddToInt(Keys::selected_level, 1);  // a corrupt store may hold the largest value
    else
        engine::PlayerPrefs::SetInt(Keys::selected_level, engine::Random::Range(10, 19));
    Restart();
}

void GameManager::Restart() {
    SetShown(DummyLoading, true);
    // Start reads the stored level again after the load, so this replays the same level unless
    // Next has changed the store first.
    engine::SceneManager::LoadScene(GameFacts::kParkingScene);
}

void GameManager::Home() {
    SetShown(DummyLoading, true);
    engine::SceneManager::LoadScene(GameFacts::kMenuScene);
    engine::PlayerPrefs::SetInt(Keys::FromGamePlay, 1);
}

void GameManager::GamePause() {
    if (!adsManager) return;
    // The pause itself is made in afterpause, which is passed along as the follow-up to the
    // interstitial.
    adsManager->ShowInt(AdsManager::FuncAfterInterstitial::Of(this, &GameManager::afterpause), true);
}

void GameManager::afterpause() {
    SendEvent("pause_ps");
    engine::AudioListener::volume = 0.0f;
    SetShown(PausePanel, true);
    engine::Time::timeScale = 0.0f;
}

void GameManager::GameResume() {
    engine::AudioListener::volume = 1.0f;
    if (adsManager) adsManager->HidAd_BannerMediumView();
    SetShown(PausePanel, false);
    engine::Time::timeScale = 1.0f;
}

void GameManager::OpenControls() {
    // Freezes play without touching the volume or the pause panel; CloseControls is the
    // counterpart.
    engine::Time::timeScale = 0.0f;
}

void GameManager::CloseControls() {
    engine::Time::timeScale = 1.0f;
}

void GameManager::ShowRateUs() {
    // Works on the index, so 3, 6 and 9 stand for levels 4, 7 and 10. The first test keeps out
    // index 0, which also divides by 3.
    if (selected_level >= 1 && selected_level % 3 == 0 && engine::PlayerPrefs::GetInt(Keys::RateUs, 0) == 0)
        sdk::RateUsPopup::Open();
}

// ---- Win ----------------------------------------------------------------------------------------------

void GameManager::CompleteMethod() {
    engine::AudioListener::volume = 0.2f;
    // The win's coins are paid here at once; CompleteMethod_2 fills in the score texts but adds
    // nothing to the balance.
    Progress::AddToInt(Keys::coins, kWinCoins);
    SetShown(CompletePanel_1, true);
    Invoke("CompleteMethod_2", 4.0f);
    // Progress moves on only when the newest open level is won: with 6 stored, winning level 7
    // (index 6) stores 7, while replaying level 3 (index 2) changes nothing. The second test uses
    // the stored number, counted from 1, and keeps the last level from raising the value further.
    if (selected_level == engine::PlayerPrefs::GetInt(Keys::unlocked_levels, 0) &&
        engine::PlayerPrefs::GetInt(Keys::selected_level, 0) <= kLastUnlockableLevel)
        engine::PlayerPrefs::SetInt(Keys::unlocked_levels, selected_level + 1);
    Logging::Log("Level_Complete_" + eventLevelNumberString);
    SendEvent("lvl_comp" + eventLevelNumberString);
}

void GameManager::CompleteMethod_2() {
    ShowInterstitial();
    SetShown(CompletePanel_1, false);
    SetShown(CompletePanel_2, true);
    if (const LevelReward* reward = StoredLevelReward())
        SetScoreTexts(engine::ToText(reward->bronzeCoins), engine::ToText(reward->silverCoins),
                      engine::ToText(reward->goldCoins), engine::ToText(reward->Total()));
    // Offered only when the video the next request will use can be shown.
    if (adsManager && adsManager->IsShowBothRADsReady()) SetShown(MultixPanel, true);
}

void GameManager::ShowInterstitial() {
    // The win and fail paths share this latch, so a fail followed by an extra chance and a win
    // asks for one interstitial, not two. The pause calls the ads manager directly and does not
    // use it up.
    if (once) return;
    once = true;
    if (adsManager) adsManager->ShowInt(nullptr, true);
}

void GameManager::MultixReward(int multiplier) {
    SendEvent("rv_multix");
    // The claim buttons go before the video is requested, so the reward cannot be claimed again
    // while it is pending.
    for (engine::GameObject* button : ClaimRewardBtns) SetShown(button, false);
    SetShown(DoubleRewardBtn, false);
    if (engine::IsAlive(MultixPanel))
        if (auto* animator = MultixPanel->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // Kept in a member because the reward callback takes no arguments; AddCoinsForMultiX reads it
    // when the video is done.
    multiply = multiplier;
    if (!adsManager) return;
    adsManager->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &GameManager::AddCoinsForMultiX));
}

void GameManager::AddCoinsForMultiX() {
    if (const LevelReward* reward = StoredLevelReward()) {
        const LevelReward paid = AllLevelRewards::MultipliedReward(*reward, multiply);
        SetScoreTexts(engine::ToText(paid.bronzeCoins), engine::ToText(paid.silverCoins),
                      engine::ToText(paid.goldCoins), engine::ToText(paid.Total()));
        // The whole multiplied total is added on top of the coins CompleteMethod has already paid.
        Progress::AddToInt(Keys::coins, paid.Total());
    }
    // Runs even when no reward was found, so the player still gets the buttons to move on.
    EnableExtraBtns();
}

void GameManager::NoThanksMethod() {
    EnableExtraBtns();
}

void GameManager::EnableExtraBtns() {
    // Claiming and declining both end here. The decline button is withdrawn first, as its timed
    // show may still be pending.
    if (auto* noThanks = engine::FindObjectOfType<EnableNoThanksBtn>()) noThanks->Withdraw();
    SetShown(MultixPanel, false);
    SetShown(nextBtn, true);
    Invoke("ActivateHomeBtn", 1.0f);
}

void GameManager::ActivateHomeBtn() {
    SetShown(homeBtn, true);
}

void GameManager::DoubleReward() {
    SendEvent("rv_2x_ps");
    SetShown(DoubleRewardBtn, false);
    if (!adsManager) return;
    adsManager->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &GameManager::AddCoinsForDoubleReward));
}

void GameManager::AddCoinsForDoubleReward() {
    // The texts show a total of 2000 while the grant adds 1000 to the 1000 of the win.
    SetScoreTexts("900", "500", "600", "2000");
    SetShown(DoubleRewardPanel, true);
    Progress::AddToInt(Keys::coins, 1000);
}

void GameManager::ShowRewarded() {
    SendEvent("rv_2x_ps");
    if (!adsManager) return;
    adsManager->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &GameManager::AddCoinsOnRewardedVideo));
}

void GameManager::AddCoinsOnRewardedVideo() {
    Progress::AddToInt(Keys::coins, 100);
}

// ---- Fail and the extra chance ------------------------------------------------------------------------

void GameManager::FailMethod() {
    engine::AudioListener::volume = 0.0f;
    SetShown(FailPanel_1, true);
    Invoke("FailRewardTimer", 1.0f);
    Logging::Log("Level_Fail_" + eventLevelNumberString);
    SendEvent("lvl_fail_ps" + eventLevelNumberString);
}

void GameManager::FailRewardTimer() {
    // Each call is one second of the countdown. Starting from 3, the calls 1, 2 and 3 seconds
    // after the fail show 02, 01 and 00; the fourth finds 0 and, if isTimePassed is still set,
    // queues the final panel.
    if (timer > 0) {
        timer -= 1;
        // Once the extra chance is granted the countdown no longer renews itself.
        if (!rewardGot) Invoke("FailRewardTimer", 1.0f);
        if (remainingRewardTimer) remainingRewardTimer->text = "0" + engine::ToText(timer) + " Seconds";
    } else if (isTimePassed) {
        Invoke("FailMethod_2", 0.1f);
    }
    const CarCollisions* judge = Judge();
    // This is the way out of a second fail, when the extra hits are used up as well. A tick left
    // over from the first countdown finds the newly granted hits instead of 0 and opens nothing.
    if (rewardGot && judge && judge->numberOfCollision == 0) Invoke("FailMethod_2", 3.0f);
}

void GameManager::FailMethod_2() {
    ShowInterstitial();
    SetShown(FailPanel_1, false);
    SetShown(FailPanel_2, true);
}

void GameManager::GetExtraChance() {
    SendEvent("rv_for_chances");
    // Hidden before the request, so the offer cannot be pressed again while the video is pending.
    SetShown(GetExtraChanceBtn, false);
    if (!adsManager) return;
    adsManager->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &GameManager::GetExtraChanceReward));
}

void GameManager::GetExtraChanceReward() {
    // Closes the countdown's own way to the final panel; a later fail gets there through the
    // rewardGot test in FailRewardTimer.
    isTimePassed = false;
    engine::AudioListener::volume = 1.0f;
    // A final panel already open or about to open would hide the hits just granted.
    CancelInvoke("FailMethod_2");
    if (CarCollisions* judge = Judge()) {
        // The hits are refilled before ReopenPlay, so play does not resume with none left.
        judge->numberOfCollision = kExtraChanceHits;
        if (judge->CollisionsCount) judge->CollisionsCount->text = "05";
        judge->ReopenPlay();
    }
    SetShown(GetExtraChanceRewardPanel, true);
    SetShown(FailPanel_1, false);
    SetShown(FailPanel_2, false);
    rewardGot = true;
}

// ---- Purchase grants ----------------------------------------------------------------------------------

void GameManager::RemoveAdsIAP_Success() {
    SendEvent("iap_remove_ads");
    AdsRemoval::Grant(adsManager.get());
}

void GameManager::UnlockCarsIAP_Success() {
    SendEvent("iap_unlock_cars");
    // Cars are numbered from 1 in the store, so the loop includes kGarageCars itself.
    for (int car = 1; car <= GameFacts::kGarageCars; ++car)
        engine::PlayerPrefs::SetInt(Keys::BoughtCar(car), 1);
}

void GameManager::UnlockLevelsIAP_Success() {
    SendEvent("iap_unlock_levels");
    // Raises the value but does not lower one that is already higher.
    if (engine::PlayerPrefs::GetInt(Keys::unlocked_levels, 0) < kAllLevelsUnlocked)
        engine::PlayerPrefs::SetInt(Keys::unlocked_levels, kAllLevelsUnlocked);
}

void GameManager::BuyAllIAP_Success() {
    SendEvent("iap_buy_all");
    // The bundle has its own flag and then runs the three single grants, so their events are sent
    // as well as its own.
    engine::PlayerPrefs::SetInt(Keys::IsAllInAppPurchased, 1);
    RemoveAdsIAP_Success();
    UnlockCarsIAP_Success();
    UnlockLevelsIAP_Success();
}

// ---- Helpers ------------------------------------------------------------------------------------------

CarCollisions* GameManager::Judge() const {
    // The judge on the driven car comes first, and the scene search is the fallback. Either may
    // find nothing, so callers test for null.
    if (engine::IsAlive(targetCar))
        if (auto* judge = targetCar->GetComponent<CarCollisions>()) return judge;
    return engine::FindObjectOfType<CarCollisions>();
}

const LevelReward* GameManager::StoredLevelReward() const {
    if (!rewardSystem) return nullptr;
    // Looks up by the stored number, counted from 1, not by the index, so it must run before Next
    // changes the store. Null without a reward system; callers then leave the texts and coins
    // alone.
    return rewardSystem->GetRewardsForLevel(engine::PlayerPrefs::GetInt(Keys::selected_level, 0));
}

void GameManager::SetScoreTexts(const std::string& bronze, const std::string& silver, const std::string& gold,
                                const std::string& total) {
    const std::string* texts[] = {&bronze, &silver, &gold, &total};
    // Texts are filled in the fixed order bronze, silver, gold, total. A shorter scoreTexts drops
    // the last ones, and empty slots are skipped.
    for (std::size_t i = 0; i < std::size(texts) && i < scoreTexts.size(); ++i)
        if (scoreTexts[i]) scoreTexts[i]->text = *texts[i];
}

void GameManager::SendEvent(const std::string& name) const {
    // Events go out through the ads manager, so without one they are dropped silently.
    if (adsManager) adsManager->Log_FB_Event(name);
}

}  // namespace parking
