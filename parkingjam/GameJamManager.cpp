/*
 * Runs the scene around the puzzle: level events, coin rewards, the complete screens and the
 * buttons that leave. A win enters at CompleteMethod, which pays and shows the first panel; 4 s
 * later CompleteMethod_2 swaps it for the second, which offers the doubled reward if a rewarded ad
 * is ready. Next, Restart and Home load a scene behind the loading bar and share one flag, so only
 * the first press counts. The ads manager may be absent, and the rest works without it.
 */
#include "parkingjam/GameJamManager.h"

#include "common/GameFacts.h"
#include "common/Keys.h"
#include "common/Progress.h"
#include "common/SceneLoad.h"
#include "common/SceneUi.h"
#include "common/SoundSettings.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parking/EnableNoThanksBtn.h"
#include "parkingjam/GameController.h"
#include "parkingjam/UITouchHandler.h"
#include "services/AdsManager.h"
#include "services/Logging.h"

namespace parkingjam {

using SceneUi::SetShown;

engine::Ref<GameJamManager> GameJamManager::Instance;

namespace {

ENGINE_RESET_STATIC(GameJamManager::Instance, nullptr);

constexpr int kWinCoins = 1000;
// Paid on top of the win's coins, so a win with the doubled reward adds 1000 + 2000 = 3000 in all.
constexpr int kDoubleRewardCoins = 2000;

// Puts the given number of spaces between label and amount. The count must not be negative, as the
// cast would turn it into a huge length.
std::string Row(const std::string& label, int blanks, const std::string& amount) {
    return label + std::string(static_cast<std::size_t>(blanks), ' ') + amount;
}

}  // namespace

void GameJamManager::Methods(engine::MethodTable<GameJamManager>& m) {
    // Invoke finds its target by these names, so renaming SendEvent or CompleteMethod_2 means
    // changing the string here and at the call.
    m.Add("SendEvent", &GameJamManager::SendEvent);
    m.Add("CompleteMethod", &GameJamManager::CompleteMethod);
    m.Add("CompleteMethod_2", &GameJamManager::CompleteMethod_2);
    m.Add("DoubleReward", &GameJamManager::DoubleReward);
    m.Add("AddCoinsForDoubleReward", &GameJamManager::AddCoinsForDoubleReward);
    m.Add("EnableExtraBtn", &GameJamManager::EnableExtraBtn);
    m.Add("NoThanksMethod", &GameJamManager::NoThanksMethod);
    m.Add("Next", &GameJamManager::Next);
    m.Add("Restart", &GameJamManager::Restart);
    m.Add("Home", &GameJamManager::Home);
    m.Add("TapToPlay", &GameJamManager::TapToPlay);
    m.Add("Pause", &GameJamManager::Pause);
    m.Add("Resume", &GameJamManager::Resume);
    m.Add("ShowInterstitial", &GameJamManager::ShowInterstitial);
    m.Add("LoadInterstitial", &GameJamManager::LoadInterstitial);
}

void GameJamManager::Awake() {
    Instance = this;
    // Taken before play can move the stored level on; Next compares against it.
    levelAtStart_ = GameController::CurrentLevelId();
    adsManager = engine::FindObjectOfType<AdsManager>();
    if (adsManager) {
        adsManager->HidAd_BannerLeftView();
        adsManager->HidAd_BannerRightView();
        adsManager->HidAd_BannerMediumView();
        adsManager->LoadAd_BannerBottomCenter();
    }
    // The level number is set in GameController::Start, which runs after Awake, so the event waits
    // instead of reading it here.
    Invoke("SendEvent", 2.0f);
    SoundSettings::ApplyMusic(GetComponent<engine::AudioSource>());
    StartCoroutine(SoundSettings::ForceUpdateVolume(SoundSettings::SavedVolume()));
}

void GameJamManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameJamManager::Log(const std::string& text) const {
    Logging::Log(text);
    if (adsManager) adsManager->Log_FB_Event(text);
}

void GameJamManager::SendEvent() {
    // Kept in a member so that the completion event reports the same number as the start event,
    // even if the puzzle has gone on in place.
    eventLvl = GameController::eventLevel;
    Log("started_lvl_pj_" + std::to_string(eventLvl));
}

void GameJamManager::CompleteMethod() {
    // The complete screen opens once per scene: a level won again in place behind it pays nothing more.
    if (completed_) return;
    // Raised before the coins are paid, so a repeated call cannot add them again.
    completed_ = true;
    Progress::AddToInt(Keys::coins, kWinCoins);
    SetShown(CompletePanel_1, true);
    Invoke("CompleteMethod_2", 4.0f);
    Log("completed_lvl_pj_" + std::to_string(eventLvl));
}

void GameJamManager::CompleteMethod_2() {
    SetShown(CompletePanel_1, false);
    SetShown(CompletePanel_2, true);
    // Ask for the format the next rewarded request will use, not always the first one.
    SetShown(DoubleRewardBtn, adsManager && adsManager->IsShowBothRADsReady());
    if (adsManager) adsManager->HidAd_BannerMediumView();
}

void GameJamManager::DoubleReward() {
    if (!adsManager) return;
    adsManager->Log_FB_Event("rv_2x_pj");
    // Hidden before the ad is requested, so a second press cannot ask for another. The coins are
    // not paid here but in the callback handed to the ads manager.
    SetShown(DoubleRewardBtn, false);
    adsManager->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &GameJamManager::AddCoinsForDoubleReward));
}

void GameJamManager::AddCoinsForDoubleReward() {
    // The amounts are fixed text: 900 + 500 + 600 = 2000, the same as kDoubleRewardCoins. Change
    // the rows and the constant together.
    const std::string rows[] = {Row("COINS REWARD", 80, "900"), Row("BONUS REWARD", 78, "500"),
                                Row("OBJECTIVE REWARD", 70, "600"), Row("TTOTAL EARNING", 69, "2000")};
    // Stops at the shorter of the text list and the four rows, and skips texts that are gone.
    for (std::size_t i = 0; i < scoreTexts.size() && i < 4; ++i)
        if (engine::IsAlive(scoreTexts[i])) scoreTexts[i]->text = rows[i];
    Progress::AddToInt(Keys::coins, kDoubleRewardCoins);
    EnableExtraBtn();
}

// Both ways on from the second panel end here, the paid reward and the decline: the offer goes and
// the three leaving buttons appear.
void GameJamManager::EnableExtraBtn() {
    if (auto* noThanks = engine::FindObjectOfType<parking::EnableNoThanksBtn>()) noThanks->Withdraw();
    SetShown(DoubleRewardBtn, false);
    SetShown(homeBtn, true);
    SetShown(nextBtn, true);
    SetShown(restartBtn, true);
}

void GameJamManager::NoThanksMethod() {
    EnableExtraBtn();
}

// True for the first caller only. The flag is not lowered again, because the scene is about to be
// replaced.
bool GameJamManager::BeginLeaving() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void GameJamManager::Next() {
    if (!BeginLeaving()) return;
    // When the puzzle already went on to the next level in place, the store holds it: advancing once more
    // would skip a level.
    if (GameController::CurrentLevelId() == levelAtStart_) GameController::IncrementInLevel();
    SetShown(LoadingPanel, true);
    StartCoroutine(SceneLoad::BehindBar(GameFacts::kParkingJamScene, LoadingBar));
}

void GameJamManager::Restart() {
    if (!BeginLeaving()) return;
    SetShown(LoadingPanel, true);
    // The stored level is not touched, so the reloaded scene starts whatever ActualLevelId holds
    // by then.
    StartCoroutine(SceneLoad::BehindBar(GameFacts::kParkingJamScene, LoadingBar));
}

void GameJamManager::Home() {
    if (!BeginLeaving()) return;
    if (adsManager) adsManager->HideAd_BannerBottomCenter();
    SetShown(LoadingPanel, true);
    StartCoroutine(SceneLoad::BehindBar(GameFacts::kMenuScene, LoadingBar));
    engine::PlayerPrefs::SetInt(Keys::FromGamePlay, 1);
}

void GameJamManager::TapToPlay() {
    // The handler is looked up on each tap and may be missing; the time scale goes back to normal
    // either way.
    if (auto* handler = engine::FindObjectOfType<UITouchHandler>()) handler->TapToPlay();
    engine::Time::timeScale = 1.0f;
    LoadInterstitial();
}

void GameJamManager::Pause() {
    // The puzzle keeps running under the pause panel.
    engine::Time::timeScale = 1.0f;
}

void GameJamManager::Resume() {
    engine::Time::timeScale = 1.0f;
}

void GameJamManager::ShowInterstitial() {
    // The callback is left empty because nothing here has to follow the ad.
    if (adsManager) adsManager->ShowInt(AdsManager::FuncAfterInterstitial(), true);
}

void GameJamManager::LoadInterstitial() {
    // Nothing to do: the advertising manager loads its interstitials itself.
}

}  // namespace parkingjam
