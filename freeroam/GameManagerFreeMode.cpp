/*
 * Runs the free-roam scene around the missions: it picks the car, pauses and leaves, opens the
 * phone panel, offers ad removal and pays mission rewards. Start sets a repeating call that begins
 * a countdown; Update ticks it down and opens the offer at zero. Rewards take two steps: a button
 * method asks adsManager for an ad and hands it a member callback, and that callback adds the
 * coins. adsManager is looked up once in Awake and may be null, so calls through it are guarded.
 */
#include "freeroam/GameManagerFreeMode.h"

#include <algorithm>
#include <string>

#include "common/GameFacts.h"
#include "common/Keys.h"
#include "common/Progress.h"
#include "common/SceneLoad.h"
#include "common/SceneUi.h"
#include "common/SoundSettings.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "freeroam/MobileMissionHandler.h"
#include "parking/EnableNoThanksBtn.h"
#include "services/AdPurchaseStatus.h"
#include "services/AdsManager.h"
#include "services/AdsRemoval.h"

namespace freeroam {

using SceneUi::SetShown;

engine::Ref<GameManagerFreeMode> GameManagerFreeMode::instance;
ENGINE_RESET_STATIC(GameManagerFreeMode::instance, nullptr);

namespace {

// Serves as both the first delay and the interval: countdowns start 70, 140, 210 seconds after
// Start, and so on.
const float kCountdownPeriod = 70.0f;
const int kDoubleRewardCoins = 1000;
// MultixReward hides and ResetRewardScreen shows the same first five buttons; entries beyond them
// are left alone by both.
const std::size_t kClaimButtons = 5;

engine::Animation* AnimationOf(engine::GameObject* object) {
    // Gives null for a dead object as well as for one without the component, so callers need a
    // single test.
    return engine::IsAlive(object) ? object->GetComponent<engine::Animation>() : nullptr;
}

// The whole seconds left, rounded up: 5, 4, 3, 2, 1.
void ShowCountdownText(engine::Text* text, float secondsLeft) {
    // With 4.2 seconds left this writes 5.
    if (text) text->text = engine::ToText(engine::Mathf::CeilToInt(secondsLeft));
}

}  // namespace

void GameManagerFreeMode::Methods(engine::MethodTable<GameManagerFreeMode>& m) {
    // InvokeRepeating in Start names this method by the same string, so the two have to change
    // together.
    m.Add("StartCountdownBeforeAd", &GameManagerFreeMode::StartCountdownBeforeAd);
    m.Add("ShowINAPP", &GameManagerFreeMode::ShowINAPP);
    m.Add("StopCountdown", &GameManagerFreeMode::StopCountdown);
    m.Add("ShowIAD", &GameManagerFreeMode::ShowIAD);
    m.Add("Removeads", &GameManagerFreeMode::Removeads);
    m.Add("GamePause", &GameManagerFreeMode::GamePause);
    m.Add("GameResume", &GameManagerFreeMode::GameResume);
    m.Add("Restart", &GameManagerFreeMode::Restart);
    m.Add("Home", &GameManagerFreeMode::Home);
    m.Add("GiveMissionNumber", &GameManagerFreeMode::GiveMissionNumber);
    m.Add("DisableMission", &GameManagerFreeMode::DisableMission);
    m.Add("MissionObject", &GameManagerFreeMode::MissionObject);
    m.Add("Next", &GameManagerFreeMode::Next);
    m.Add("MultixReward", &GameManagerFreeMode::MultixReward);
    m.Add("AddCoinsForMultiX", &GameManagerFreeMode::AddCoinsForMultiX);
    m.Add("DoubleReward", &GameManagerFreeMode::DoubleReward);
    m.Add("AddCoinsForDoubleReward", &GameManagerFreeMode::AddCoinsForDoubleReward);
    m.Add("NoThanksMethod", &GameManagerFreeMode::NoThanksMethod);
    m.Add("EnableExtraBtns", &GameManagerFreeMode::EnableExtraBtns);
    m.Add("giveReward", &GameManagerFreeMode::giveReward);
    m.Add("LoadInterstitial", &GameManagerFreeMode::LoadInterstitial);
    m.Add("ActiveMobile", &GameManagerFreeMode::ActiveMobile);
    m.Add("ActiveAgain", &GameManagerFreeMode::ActiveAgain);
    m.Add("ResetRewardScreen", &GameManagerFreeMode::ResetRewardScreen);
}

// ---- Set-up -------------------------------------------------------------------------------------------

void GameManagerFreeMode::Awake() {
    // The first manager to wake keeps the slot; a later one does not replace a live instance.
    if (!instance) instance = this;
    SetShown(Environment, true);
    adsManager = engine::FindObjectOfType<AdsManager>();
}

void GameManagerFreeMode::Start() {
    // GamePause leaves the scale at 0 and Restart does not raise it, so a scene reloaded from the
    // pause panel needs this to run.
    engine::Time::timeScale = 1.0f;
    // All cars go off first, so that whichever one is chosen below is the only one of the list
    // left on.
    for (engine::GameObject* car : AllCars) SetShown(car, false);
    if (adsManager) {
        LoadInterstitial();
        adsManager->HidAd_BannerMediumView();
    }
    // The clamp below needs at least one car: with none, its upper bound would be -1, under its
    // lower bound of 0.
    if (!AllCars.empty()) {
        // The store may hold anything (absent reads 0): the nearest car is driven, as in the parking levels.
        const int stored = engine::PlayerPrefs::GetInt(Keys::selected_car, 0);
        // With four cars, a stored 9 drives car 3 and a stored -2 drives car 0.
        SetShown(AllCars[std::clamp(stored, 0, static_cast<int>(AllCars.size()) - 1)], true);
    } else {
        engine::Debug::LogError("GameManagerFreeMode: the scene has no cars");
    }
    SoundSettings::ApplyMusic(GetComponent<engine::AudioSource>());
    SendEvent("lvl_start_freemode");
    StartCoroutine(SoundSettings::ForceUpdateVolume(SoundSettings::SavedVolume()));
    if (AdPurchaseStatus::isAdsAvailable())
        InvokeRepeating("StartCountdownBeforeAd", kCountdownPeriod, kCountdownPeriod);
}

void GameManagerFreeMode::LoadInterstitial() {
    // The manager loads its interstitials itself (at start-up and after each close); nothing to ask here.
}

void GameManagerFreeMode::ActiveMobile() {}

void GameManagerFreeMode::ActiveAgain() {}

// ---- The countdown before the remove-ads offer --------------------------------------------------------

void GameManagerFreeMode::StartCountdownBeforeAd() {
    // Read again at each repeat, because the status can change after Start has set the repeat up.
    if (!AdPurchaseStatus::isAdsAvailable()) return;
    // Each countdown starts from the full time, even if StopCountdown cut the previous one short.
    currentCountdownTime = countdownTime;
    // The tick comes after this frame's count: the panel's first frame would show the text a previous
    // countdown was left at.
    ShowCountdownText(countdownText, currentCountdownTime);
    SetShown(countdownPanel, true);
    isCountingDown = true;
}

void GameManagerFreeMode::Update() {
    // The flag first: the stored ad status is read only while a countdown runs, not every frame.
    if (!isCountingDown || !AdPurchaseStatus::isAdsAvailable()) return;
    currentCountdownTime -= engine::Time::deltaTime;
    ShowCountdownText(countdownText, currentCountdownTime);
    // Tested with <= because frame steps seldom land on exactly zero. The flag drops first, so one
    // countdown opens the offer once.
    if (currentCountdownTime <= 0.0f) {
        isCountingDown = false;
        SetShown(countdownPanel, false);
        ShowINAPP();
    }
}

void GameManagerFreeMode::ShowINAPP() {
    SetShown(RemoveAdsINAPP, true);
}

void GameManagerFreeMode::StopCountdown() {
    // Ends the running countdown and also closes the offer it may already have opened. The repeat
    // from Start is not cancelled, so a later one can begin a new countdown.
    isCountingDown = false;
    SetShown(countdownPanel, false);
    SetShown(RemoveAdsINAPP, false);
}

void GameManagerFreeMode::ShowIAD() {
    if (adsManager) adsManager->ShowInterstitialAd();
}

void GameManagerFreeMode::Removeads() {
    AdsRemoval::HideTopBanners(adsManager.get());
    AdPurchaseStatus::SetAdsStatus(1);
    // A countdown already on screen would otherwise stay there, frozen, until the next mission ends it.
    isCountingDown = false;
    SetShown(countdownPanel, false);
}

// ---- Pause and leaving --------------------------------------------------------------------------------

void GameManagerFreeMode::GamePause() {
    isGamePaused = true;
    // The countdown is ended, not suspended: GameResume does not bring it back.
    StopCountdown();
    if (adsManager) adsManager->ShowInterstitialAd();
    SendEvent("pause_FreeMode");
    engine::AudioListener::volume = 0.0f;
    SetShown(PausePanel, true);
    if (adsManager) adsManager->ShowAd_BannerMediumView();
    // Stops scaled game time until GameResume sets it back to 1.
    engine::Time::timeScale = 0.0f;
}

void GameManagerFreeMode::GameResume() {
    // Takes back what GamePause set: sound, banner, panel, time scale and the paused flag.
    engine::AudioListener::volume = 1.0f;
    if (adsManager) adsManager->HidAd_BannerMediumView();
    SetShown(PausePanel, false);
    engine::Time::timeScale = 1.0f;
    isGamePaused = false;
}

void GameManagerFreeMode::Restart() {
    SetShown(LoadingPanel, true);
    // Reloads the active scene by its own build index, so the same code serves whichever scene it
    // runs in.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene()->buildIndex());
}

void GameManagerFreeMode::Home() {
    SetShown(LoadingPanel, true);
    StartCoroutine(SceneLoad::BehindBar(GameFacts::kMenuScene, LoadingBar));
    engine::PlayerPrefs::SetInt(Keys::FromGamePlay_Free, 1);
}

// ---- The phone and the givers -------------------------------------------------------------------------

void GameManagerFreeMode::GiveMissionNumber(int number) {
    // The phone opens even when there is no mission handler; the number is then dropped.
    SetShown(mobilePanel, true);
    if (MobileMissionHandler* handler = MobileMissionHandler::instance.get())
        handler->MissionCallfromCollission(number);
}

void GameManagerFreeMode::DisableMission() {
    SetShown(mobilePanel, false);
}

void GameManagerFreeMode::MissionObject() {
    SetShown(Mission, false);
}

void GameManagerFreeMode::Next() {
    if (MobileMissionHandler* handler = MobileMissionHandler::instance.get()) handler->Next();
}

// ---- The reward screen --------------------------------------------------------------------------------

void GameManagerFreeMode::MultixReward(int multiplier) {
    // Without a manager no ad could lead to the payout, so the screen is left as it was, with its
    // claim buttons still usable.
    if (!adsManager) return;
    SendEvent("rv_multix_FreeMode");
    // The claim buttons go before the ad is requested, so a second press cannot ask for another
    // one. The size test allows for a shorter list.
    for (std::size_t i = 0; i < kClaimButtons && i < ClaimRewardBtns.size(); ++i)
        SetShown(ClaimRewardBtns[i], false);
    if (engine::Animation* pulse = AnimationOf(MultixPanel)) pulse->SetEnabled(false);
    adsManager->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &GameManagerFreeMode::AddCoinsForMultiX));
    multiply = multiplier;
}

void GameManagerFreeMode::AddCoinsForMultiX() {
    // The callback takes no argument, so the factor comes from the multiply field. If no reward is
    // found, nothing is paid, but the buttons below still appear and the player can go on.
    if (const parking::LevelReward* reward = AcceptedMissionReward()) {
        const parking::LevelReward paid = parking::AllLevelRewards::MultipliedReward(*reward, multiply);
        SetScoreTexts(paid.bronzeCoins, paid.silverCoins, paid.goldCoins, paid.Total());
        // Adds the same total that was just written to the screen, so the text and the stored
        // coins agree.
        Progress::AddToInt(Keys::coins, paid.Total());
    }
    EnableExtraBtns();
}

void GameManagerFreeMode::DoubleReward() {
    if (!adsManager) return;
    SendEvent("rv_2x_ps_FreeMode");
    adsManager->ShowBothRADs(
        AdsManager::RewardAfterAd::Of(this, &GameManagerFreeMode::AddCoinsForDoubleReward));
}

void GameManagerFreeMode::AddCoinsForDoubleReward() {
    // Fixed texts whatever the mission's row; the last reads 2000 while the grant is 1000.
    const std::string texts[] = {
        "Coins Reward" + std::string(6, ' ') + "900", "Bonus Reward" + std::string(7, ' ') + "500",
        "Total Reward" + std::string(7, ' ') + "600", "Total Reward" + std::string(7, ' ') + "2000"};
    for (std::size_t i = 0; i < std::size(texts) && i < scoreTexts.size(); ++i)
        if (scoreTexts[i]) scoreTexts[i]->text = texts[i];
    SetShown(DoubleRewardPanel, true);
    Progress::AddToInt(Keys::coins, kDoubleRewardCoins);
}

void GameManagerFreeMode::NoThanksMethod() {
    EnableExtraBtns();
}

void GameManagerFreeMode::EnableExtraBtns() {
    // Shared ending for a claimed and a declined multiplier: the decline button is withdrawn, the
    // offer closes, and next and home take its place.
    if (auto* noThanks = engine::FindObjectOfType<parking::EnableNoThanksBtn>()) noThanks->Withdraw();
    SetShown(MultixPanel, false);
    SetShown(nextBtn, true);
    SetShown(homeBtn, true);
}

void GameManagerFreeMode::giveReward() {
    // Only displays the unmultiplied amounts; no coins are added here.
    if (const parking::LevelReward* reward = AcceptedMissionReward())
        SetScoreTexts(reward->bronzeCoins, reward->silverCoins, reward->goldCoins, reward->Total());
}

void GameManagerFreeMode::ResetRewardScreen() {
    // Undoes what MultixReward, EnableExtraBtns and AddCoinsForDoubleReward changed. Without it
    // the next mission's reward screen would open with its claim buttons hidden and the next and
    // home buttons already showing. The score texts are not touched; giveReward writes them.
    for (std::size_t i = 0; i < kClaimButtons && i < ClaimRewardBtns.size(); ++i)
        SetShown(ClaimRewardBtns[i], true);
    SetShown(MultixPanel, true);
    if (engine::Animation* pulse = AnimationOf(MultixPanel)) pulse->SetEnabled(true);
    // The decline button waits for its delay again; its component is found among inactive objects too, since
    // the screen is still closed here.
    for (auto* noThanks : engine::FindObjectsOfType<parking::EnableNoThanksBtn>(true)) noThanks->Rearm();
    SetShown(nextBtn, false);
    SetShown(homeBtn, false);
    SetShown(DoubleRewardPanel, false);
}

// ---- Helpers ------------------------------------------------------------------------------------------

const parking::LevelReward* GameManagerFreeMode::AcceptedMissionReward() const {
    const MobileMissionHandler* handler = MobileMissionHandler::instance.get();
    // Null means there is no reward to show or pay, and both callers test for it.
    if (!rewardSystem || !handler) return nullptr;
    // The row follows the mission accepted at the moment of the call, so it must be read before
    // another mission is accepted.
    return rewardSystem->GetRewardsForLevel(handler->MissionAcceptedNumber);
}

void GameManagerFreeMode::SetScoreTexts(int bronze, int silver, int gold, int total) {
    // The order has to match scoreTexts: entry 0 is bronze and entry 3 the total. A shorter list
    // drops the last values, and null entries are skipped.
    const int values[] = {bronze, silver, gold, total};
    for (std::size_t i = 0; i < std::size(values) && i < scoreTexts.size(); ++i)
        if (scoreTexts[i]) scoreTexts[i]->text = engine::ToText(values[i]);
}

void GameManagerFreeMode::SendEvent(const std::string& name) const {
    // Events go out through the ads manager, so without one they are dropped silently.
    if (adsManager) adsManager->Log_FB_Event(name);
}

}  // namespace freeroam
