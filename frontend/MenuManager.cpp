// The menu's life, its mode and level choice with the delayed scene loads, the cutscene, links and the
// analytics events it sends.
#include "frontend/MenuManager.h"

#include <algorithm>
#include <climits>

#include "common/GameFacts.h"
#include "common/Keys.h"
#include "common/SceneLoad.h"
#include "common/SceneUi.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "frontend/PrivacyListener.h"
#include "sdk/tween/TweenAnimation.h"
#include "services/AdsManager.h"
#include "services/Logging.h"

namespace frontend {

using SceneUi::SetShown;

// The first live menu claims this in Awake; InAppScript reaches the menu's grants through it.
engine::Ref<MenuManager> MenuManager::instance;
// Set when the cutscene starts and cleared by Select_Level. Being static, it outlives the menu
// object, so a menu created later still knows that the cutscene was played.
bool MenuManager::OnceInMainMenu = false;
ENGINE_RESET_STATIC(MenuManager::instance, nullptr);
ENGINE_RESET_STATIC(MenuManager::OnceInMainMenu, false);

namespace {

constexpr int kDefaultController = 1;  // arrow buttons

// Gives null for a dead object or an index past the last child, so a button with fewer children
// does not cause an out-of-range access.
engine::GameObject* Child(engine::GameObject* object, int index) {
    if (!engine::IsAlive(object) || index >= object->transform()->childCount()) return nullptr;
    return object->transform()->GetChild(index)->gameObject();
}

// Asked before a load begins, so that a mode whose scene is absent can be turned down while the
// menu is still usable.
bool SceneExists(const std::string& name) {
    return engine::SceneManager::BuildIndexOf(name) >= 0;
}

}  // namespace

// Invoke finds its targets by these names: "LoadWithDelay" and "LoadRewardedVideo" are passed as
// text in this file, so a renamed entry must be changed there as well.
void MenuManager::Methods(engine::MethodTable<MenuManager>& m) {
    m.Add("SetModeName", &MenuManager::SetModeName);
    m.Add("Select_Level", &MenuManager::Select_Level);
    m.Add("PlayLevel", &MenuManager::PlayLevel);
    m.Add("OpenFreeMode", &MenuManager::OpenFreeMode);
    m.Add("LoadWithDelay", &MenuManager::LoadWithDelay);
    m.Add("LevelUnlocking", &MenuManager::LevelUnlocking);
    m.Add("startCutscene", &MenuManager::startCutscene);
    m.Add("WatchAdtoSkipCutscene", &MenuManager::WatchAdtoSkipCutscene);
    m.Add("endCutscene", &MenuManager::endCutscene);
    m.Add("afterAdCutsecen", &MenuManager::afterAdCutsecen);
    m.Add("OpenHyperLink", &MenuManager::OpenHyperLink);
    m.Add("OnPressPrivacyURL", &MenuManager::OnPressPrivacyURL);
    m.Add("QuitGame", &MenuManager::QuitGame);
    m.Add("SendEvent", &MenuManager::SendEvent);
    m.Add("ShowInterstitial", &MenuManager::ShowInterstitial);
    m.Add("LoadInterstitial", &MenuManager::LoadInterstitial);
    m.Add("LoadRewardedVideo", &MenuManager::LoadRewardedVideo);

    m.Add("UpdateDIFFICULTYSelection", &MenuManager::UpdateDIFFICULTYSelection);
    m.Add("SaveDiffuclty", &MenuManager::SaveDiffuclty);
    m.Add("SetController", &MenuManager::SetController);
    m.Add("SetLowQuality", &MenuManager::SetLowQuality);
    m.Add("SetMediumQuality", &MenuManager::SetMediumQuality);
    m.Add("SetHighQuality", &MenuManager::SetHighQuality);
    m.Add("OnSliderValueChanged", &MenuManager::OnSliderValueChanged);
    m.Add("MusicOn", &MenuManager::MusicOn);
    m.Add("MusicOff", &MenuManager::MusicOff);
    m.Add("SFXOn", &MenuManager::SFXOn);
    m.Add("SFXOff", &MenuManager::SFXOff);

    m.Add("EnableCar", &MenuManager::EnableCar);
    m.Add("NextCar", &MenuManager::NextCar);
    m.Add("PreviousCar", &MenuManager::PreviousCar);
    m.Add("BuyCar", &MenuManager::BuyCar);
    m.Add("WatchVideoToUnlockCar", &MenuManager::WatchVideoToUnlockCar);
    m.Add("SelectCar", &MenuManager::SelectCar);
    m.Add("ChangeCarbacktoSelectedCar", &MenuManager::ChangeCarbacktoSelectedCar);
    m.Add("CreateClickSound", &MenuManager::CreateClickSound);

    m.Add("RemoveAdsIAP_Success", &MenuManager::RemoveAdsIAP_Success);
    m.Add("UnlockCarsIAP_Success", &MenuManager::UnlockCarsIAP_Success);
    m.Add("UnlockLevelsIAP_Success", &MenuManager::UnlockLevelsIAP_Success);
    m.Add("BuyAllIAP_Success", &MenuManager::BuyAllIAP_Success);
    m.Add("OpenunlockAllCars", &MenuManager::OpenunlockAllCars);
    m.Add("ShowRewarded", &MenuManager::ShowRewarded);
    m.Add("showRewardAd", &MenuManager::showRewardAd);
    m.Add("FreeCash", &MenuManager::FreeCash);
}

// ---- Life cycle ---------------------------------------------------------------------------------------

void MenuManager::Awake() {
    SetShown(Menu, true);
    if (!instance) instance = this;
    // Looked up once and kept. It stays null in a scene without an ads manager, which is why each
    // use in this file tests it first.
    adsManager = engine::FindObjectOfType<AdsManager>();
    // The first car is owned from the start. Writing the key at each Awake also restores it after
    // the store was cleared.
    engine::PlayerPrefs::SetInt(Keys::BoughtCar(1), 1);
    carNumber = engine::PlayerPrefs::GetInt(Keys::selected_car, 0);
    EnableCar(carNumber);
    StartCoroutine(FirstFrameSettings());
}

void MenuManager::Start() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    // The saved volume follows at the end of the first frame; until then the menu is heard at full volume.
    if (engine::PlayerPrefs::GetInt(Keys::music, 0) == 0) engine::AudioListener::volume = 1.0f;
    // The time scale is global and outlives a scene change, so a pause or slow-down left by the
    // previous scene ends here.
    engine::Time::timeScale = 1.0f;
    // The default controls are written in the first session alone; later starts leave the stored
    // value as it is.
    if (engine::PlayerPrefs::GetInt(Keys::first_session, 0) == 0) {
        engine::PlayerPrefs::SetString(Keys::controls, "buttons");
        engine::PlayerPrefs::SetInt(Keys::first_session, 1);
    }
    if (engine::PlayerPrefs::GetInt(Keys::FromGamePlay, 0) == 1)
        engine::PlayerPrefs::SetInt(Keys::FromGamePlay, 0);
    if (adsManager) {
        adsManager->LoadBannnerRightCondition();
        adsManager->HideAd_BannerBottomCenter();
        adsManager->HidAd_BannerMediumView();
        Invoke("LoadRewardedVideo", 2.0f);
    }
    LevelUnlocking();
    // The range check keeps a stored index outside the garage away from VideosToUnlock; for index
    // 0 the count is left alone too.
    if (carNumber >= 1 && carNumber < GameFacts::kGarageCars) videoCount = VideosToUnlock(carNumber);
    UpdateQualitySelection(0);
    SetController(engine::PlayerPrefs::GetInt(Keys::Controller, kDefaultController));
}

// ---- Mode, levels and loading -------------------------------------------------------------------------

void MenuManager::SetModeName(const std::string& modeName) {
    // An unknown name is ignored and the mode stored before it stands.
    if (modeName != kSimpleParking && modeName != kFreeMode && modeName != kParkingJam) return;
    // Must be stored before Select_Level runs, since LoadWithDelay reads the mode from the store
    // and not from a parameter.
    engine::PlayerPrefs::SetString(Keys::SelectedMode, modeName);
    Logging::Log("selected_mode_" + modeName);
    LogEvent("selected_mode_" + modeName);
    // The puzzle keeps its own level progress, so it needs no level choice.
    if (engine::PlayerPrefs::GetString(Keys::SelectedMode, "") == kParkingJam) Select_Level(0);
}

// Shows the loading panel and leaves the number in temp for LoadWithDelay, which runs kLoadDelay
// later. The number is not checked here: LoadWithDelay brings it into range, and the puzzle mode,
// which passes 0, does not use it.
void MenuManager::Select_Level(int num) {
    if (adsManager) adsManager->ShowAd_BannerMediumView();
    SetShown(loadingPanel, true);
    temp = num;
    Invoke("LoadWithDelay", kLoadDelay);
    // Lets the next startCutscene play the cutscene again instead of asking for an interstitial.
    OnceInMainMenu = false;
    LogEvent("lvl_" + engine::ToText(num) + "_click");
}

// Plays the newest open level without a choice from the list, through the same delayed load as
// Select_Level.
void MenuManager::PlayLevel() {
    if (adsManager) adsManager->ShowAd_BannerMediumView();
    SetShown(loadingPanel, true);
    // A corrupt store may hold the largest integer: one more must not wrap round to the first level.
    const int unlocked = engine::PlayerPrefs::GetInt(Keys::unlocked_levels, 0);
    // The store holds a zero-based index and temp a level number from 1, so a stored 4 plays level
    // 5. With 10 buttons, a stored 12 gives 13, which the clamp below brings down to 10.
    temp = unlocked < INT_MAX ? unlocked + 1 : unlocked;
    // Past the last open level (a grant may store more than the list holds) the last level is played.
    if (!levelBtns.empty()) temp = std::clamp(temp, 1, static_cast<int>(levelBtns.size()));
    Invoke("LoadWithDelay", kLoadDelay);
    LogEvent("lvl_play_click");
}

// Second half of Select_Level and PlayLevel: reads the mode from the store and the level from
// temp, checks that the scene exists, then loads it behind the bar. Each path either starts a load
// or ends in CancelLoad, which takes the panel down.
void MenuManager::LoadWithDelay() {
    const std::string mode = engine::PlayerPrefs::GetString(Keys::SelectedMode, "");
    if (mode == kParkingJam) {
        if (!SceneExists(GameFacts::kParkingJamScene)) {
            CancelLoad("The parking-jam mode is not available");
            return;
        }
        // Turned only after the scene check, so a cancelled load leaves the menu in landscape.
        // Start sets landscape again when the menu comes back.
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        StartCoroutine(SceneLoad::BehindBar(GameFacts::kParkingJamScene, loadingBar));
        return;
    }
    // Any other stored mode (free roam never loads this way, and an unknown text names nothing) plays the
    // simple-parking level, so the loading panel never stays up for good.
    if (mode != kSimpleParking)
        engine::Debug::LogWarning("Menu: mode \"" + mode + "\" has no delayed load; playing simple parking");
    if (!SceneExists(GameFacts::kParkingScene)) {
        CancelLoad("The simple-parking mode is not available");
        return;
    }
    const int level =
        levelBtns.empty() ? std::max(temp, 1) : std::clamp(temp, 1, static_cast<int>(levelBtns.size()));
    // Written before the load starts, so the level is in the store when the parking scene opens.
    // The clamp above turns 0 into 1 and, with 10 buttons, 14 into 10; with an empty list there is
    // no upper limit.
    engine::PlayerPrefs::SetInt(Keys::selected_level, level);
    StartCoroutine(SceneLoad::BehindBar(GameFacts::kParkingScene, loadingBar));
}

// Undoes what Select_Level and PlayLevel put up, the loading panel and the medium banner. The
// stored mode and temp keep their values.
void MenuManager::CancelLoad(const std::string& why) {
    engine::Debug::LogWarning(why);
    SetShown(loadingPanel, false);
    if (adsManager) adsManager->HidAd_BannerMediumView();
}

void MenuManager::OpenFreeMode() {
    // Checked before the panel is shown, so a refusal has nothing to undo. This mode loads at
    // once, without the delay, the bar or a level number, and leaves the stored mode untouched.
    if (!SceneExists(GameFacts::kFreeModeScene)) {
        engine::Debug::LogWarning("The free-roam mode is not available");
        return;
    }
    SetShown(loadingPanel, true);
    engine::SceneManager::LoadScene(GameFacts::kFreeModeScene);
}

// Opens the level buttons up to the stored index and marks those before it. With 2 stored and 10
// buttons, buttons 0 to 2 become clickable, 0 and 1 show their second child, and button 2 plays
// its tween. Buttons past the index are not touched.
void MenuManager::LevelUnlocking() {
    const int stored = engine::PlayerPrefs::GetInt(Keys::unlocked_levels, 0);
    engine::Debug::Log(engine::ToText(stored));
    // With no buttons the clamp's upper bound would be -1, below its lower bound, which std::clamp
    // does not allow.
    if (levelBtns.empty()) return;
    // A grant may store more than the list holds: every button is then open.
    const int u = std::clamp(stored, 0, static_cast<int>(levelBtns.size()) - 1);
    if (engine::IsAlive(levelBtns[u]))
        if (auto* highlight = levelBtns[u]->GetComponent<sdk::TweenAnimation>()) highlight->Play();
    // Runs up to and including u, so the first button opens even when nothing is stored. Both
    // children are hidden here; the loop below shows the second one again.
    for (int i = 0; i <= u; ++i) {
        if (!engine::IsAlive(levelBtns[i])) continue;
        if (auto* button = levelBtns[i]->GetComponent<engine::Button>()) button->interactable = true;
        SetShown(Child(levelBtns[i], 0), false);
        SetShown(Child(levelBtns[i], 1), false);
    }
    // Stops before u, so the newest open level keeps its second child hidden. It has to follow the
    // loop above, which would otherwise hide the children again.
    for (int i = 0; i < u; ++i) SetShown(Child(levelBtns[i], 1), true);
}

void MenuManager::startCutscene() {
    // Once the cutscene has been played, a further call asks for an interstitial instead, with
    // endCutscene as the step to run after it.
    if (OnceInMainMenu) {
        if (adsManager)
            adsManager->ShowInt(AdsManager::FuncAfterInterstitial::Of(this, &MenuManager::endCutscene),
                                false);
        return;
    }
    // These switches are reversed one by one in afterAdCutsecen; an object added here must be put
    // back there too.
    if (CarCam) CarCam->SetEnabled(false);
    SetShown(Character, false);
    SetShown(cutsceneCamera, true);
    SetShown(CutsceneTimeLine, true);
    SetShown(CutsceneSkip, true);
    OnceInMainMenu = true;
}

// The tap itself ends nothing: the cutscene is closed by afterAdCutsecen, handed over as the
// reward callback.
void MenuManager::WatchAdtoSkipCutscene() {
    if (adsManager)
        adsManager->ShowBothRADs(AdsManager::RewardAfterAd::Of(this, &MenuManager::afterAdCutsecen));
}

void MenuManager::endCutscene() {
    afterAdCutsecen();
}

// Common end of the cutscene, reached through endCutscene or as the reward callback. It sets fixed
// states rather than toggling, so it also suits the interstitial path, where no cutscene was
// started. OnceInMainMenu stays set.
void MenuManager::afterAdCutsecen() {
    engine::Debug::Log("Enter");
    if (CarCam) CarCam->SetEnabled(true);
    SetShown(cutsceneCamera, false);
    SetShown(CutsceneTimeLine, false);
    SetShown(CutsceneSkip, false);
    SetShown(Character, true);
    // Comes last, so the car camera and the character are back before the car is selected.
    SelectCar();
}

void MenuManager::OpenHyperLink(const std::string& url) {
    // With no connection the tap is ignored, so no browser opens on a page that cannot load.
    if (engine::Application::internetReachability == engine::NetworkReachability::NotReachable) return;
    engine::Application::OpenURL(url);
}

void MenuManager::OnPressPrivacyURL() {
    engine::Application::OpenURL(PrivacyListener::kPrivacyPolicyUrl);
}

void MenuManager::QuitGame() {
    engine::Application::Quit();
}

void MenuManager::SendEvent(const std::string& eventName) {
    LogEvent(eventName);
}

void MenuManager::ShowInterstitial() {
    if (adsManager) adsManager->ShowInt(nullptr, true);
}

void MenuManager::LoadInterstitial() {}

void MenuManager::LoadRewardedVideo() {}

// The menu events in this file go through here. Without an ads manager they are dropped, so
// callers need no test of their own.
void MenuManager::LogEvent(const std::string& name) const {
    if (adsManager) adsManager->Log_FB_Event(name);
}

}  // namespace frontend
