/*
 * Moves the player between the menu and the level scene, and holds time and sound during a pause.
 * The chosen level travels through the player prefs, so it outlives the scene change. GoToMainMenu
 * starts a load that is kept from activating, and Update releases it when the bar is full. The
 * pause methods share `firstVolume`, the volume to return to, and `paused_`, which protects it
 * from being overwritten by a second pause.
 */
#include "classic/play/LevelLoader.h"

#include "classic/data/ClassicKeys.h"
#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/LoadScene.h"
#include "classic/play/RewardCallback.h"
#include "classic/play/SceneHelpers.h"
#include "common/GameFacts.h"
#include "engine/AsyncOperation.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace classic {

bool LevelLoader::ShowBanner = false;
ENGINE_RESET_STATIC(LevelLoader::ShowBanner, false);

void LevelLoader::Methods(engine::MethodTable<LevelLoader>& m) {
    m.Add("OpenLevel", &LevelLoader::OpenLevel);
    m.Add("Restart", &LevelLoader::Restart);
    m.Add("NextLevel", &LevelLoader::NextLevel);
    m.Add("GoToMainMenu", &LevelLoader::GoToMainMenu);
    m.Add("SetQuality", &LevelLoader::SetQuality);
    m.Add("afterAdPause", &LevelLoader::afterAdPause);
    m.Add("Resume", &LevelLoader::Resume);
    m.Add("AfterRes", &LevelLoader::AfterRes);
    m.Add("Mute", &LevelLoader::Mute);
    m.Add("Unmute", &LevelLoader::Unmute);
    m.Add("DoubleRewardGiven", &LevelLoader::DoubleRewardGiven);
    m.Add("Pause", &LevelLoader::Pause);
    m.Add("DoubleReward", &LevelLoader::DoubleReward);
}

void LevelLoader::Start() {
    if (engine::Image* bar = loadingBar.get()) bar->SetFillAmount(0.0f);
    // The time scale is global, so a scene left during a pause would otherwise leave this one
    // standing still.
    engine::Time::timeScale = 1.0f;
    Database& db = Database::Instance();
    // Writes the stored quality back to itself, the same assignment that SetQuality uses to apply
    // a level.
    db.QualityLevel = db.QualityLevel.get();
    GameConfigs::levelscreen = false;
}

void LevelLoader::Update() {
    engine::GameObject* screen = LoadingScreen.get();
    engine::AsyncOperation* load = sceneLoadingOperation.get();
    if (!screen || !screen->activeInHierarchy() || !load) return;
    const float fill = AdvanceLoadingBar(loadingBar.get(), percent.get(), load->progress);
    // GoToMainMenu held the activation back; the menu may take over only once the bar has reached
    // exactly 1. Until then the finished load waits for the bar.
    if (fill == 1.0f) {
        wait_limit += engine::Time::deltaTime;
        load->allowSceneActivation = true;
        if (ShowBanner) ShowBanner = false;
    }
}

void LevelLoader::OpenLevel(std::string level) {
    // Both the level id and the target scene must be stored before the loading scene starts, since
    // nothing is passed to it directly.
    engine::PlayerPrefs::SetString(ClassicKeys::LoadingLevel, level);
    LoadScene::SceneName = GameFacts::kClassicLevelScene;
    engine::SceneManager::LoadScene(GameFacts::kClassicLoadingScene);
}

// The stored level id is left alone, so the same level is played. Volume and time are reset
// because the button can be pressed during a pause.
void LevelLoader::Restart() {
    engine::AudioListener::volume = 1.0f;
    firstVolume = 1.0f;
    ShowBanner = true;
    engine::Time::timeScale = 1.0f;
    engine::SceneManager::LoadScene(GameFacts::kClassicLevelScene);
}

void LevelLoader::NextLevel() {
    // The 0-based position of the following level, which is also the 1-based number of the one
    // just played. An unknown id gives -1 + 1 = 0, which the test further down excludes.
    const int b = GameConfigs::GetLevelID(LoadingLevel()) + 1;
    engine::PlayerPrefs::SetFloat(ClassicKeys::ModeLevel, static_cast<float>(b));
    engine::Debug::Log("levelID " + std::to_string(b));
    // Chooses the menu panel for LevelOpen::ModeCheck: 19 still gives mode 1, 20 gives 2 and 35
    // gives 3. From 50 on the mode keeps its earlier value.
    if (b < 20)
        GameConfigs::SetMode = 1;
    else if (b < 35)
        GameConfigs::SetMode = 2;
    else if (b < 50)
        GameConfigs::SetMode = 3;
    // The value ModeCheck waits for; it is stored even when the following level is locked or
    // absent.
    engine::PlayerPrefs::SetInt(ClassicKeys::Nxt1, 10);
    if (b != 0 && b < static_cast<int>(GameConfigs::Levels.size())) {
        const std::string& next = GameConfigs::Levels[static_cast<std::size_t>(b)];
        if (Database::Instance().CheckLevel(next)) OpenLevel(next);
    }
    engine::SceneManager::LoadScene(GameFacts::kClassicLevelScene);
}

void LevelLoader::GoToMainMenu() {
    // A second press while the first load is pending would queue a second menu load behind it.
    if (sceneLoadingOperation && !sceneLoadingOperation->isDone) return;
    // The volume is global too, so leaving from a pause without this would keep the menu silent.
    if (paused_) AfterRes();
    paused_ = false;
    sceneLoadingOperation = engine::SceneManager::LoadSceneAsync(GameConfigs::MainMenuScene);
    if (sceneLoadingOperation) sceneLoadingOperation->allowSceneActivation = false;
    SetShown(LoadingScreen.get(), true);
}

std::string LevelLoader::GetMainMenuScene() const {
    return GameConfigs::MainMenuScene;
}

void LevelLoader::SetQuality(int index) {
    Database::Instance().QualityLevel = index;
}

void LevelLoader::afterAdPause() {
    engine::Time::timeScale = 0.0f;
    // Paused twice, the second pause would otherwise take the silence of the first as the volume to restore.
    if (!paused_) firstVolume = engine::AudioListener::volume;
    paused_ = true;
    engine::AudioListener::volume = 0.0f;
    SetShown(pausepanel.get(), true);
}

void LevelLoader::Resume() {
    engine::Time::timeScale = 1.0f;
    engine::AudioListener::volume = firstVolume;
    paused_ = false;
    SetShown(pausepanel.get(), false);
}

void LevelLoader::AfterRes() {
    engine::AudioListener::volume = firstVolume;
}

void LevelLoader::Mute() {
    engine::AudioListener::volume = 0.0f;
    // Also kept as the volume to restore, so sound muted during a pause stays off after Resume.
    firstVolume = 0.0f;
}

void LevelLoader::Unmute() {
    engine::AudioListener::volume = 1.0f;
    firstVolume = 1.0f;
}

void LevelLoader::DoubleRewardGiven() {
    if (RewardCallback* hook = rewardCallback.get()) hook->ApplyReward("2x");
}

void LevelLoader::Pause() {}
void LevelLoader::DoubleReward() {}

}  // namespace classic
