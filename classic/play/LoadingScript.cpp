/*
 * Opens a level or free map from the catalogue in two stages. The Open call looks up the entry,
 * stores its id and starts a load that is held back; Update then moves the bar each frame and
 * releases the scene after the full-bar wait. The two stages share `sceneLoadingOperation`,
 * `OnLoad` and `wait_limit`, so Update does nothing until an Open call has succeeded.
 */
#include "classic/play/LoadingScript.h"

#include <string>
#include <vector>

#include "classic/data/ClassicKeys.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/SceneHelpers.h"
#include "engine/AsyncOperation.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace classic {

namespace {

constexpr float kFullBarSeconds = 7.0f;

// The id and scene at a 1-based index of two parallel tables, or false (logged) where either has none.
bool Entry(const std::vector<std::string>& ids, const std::vector<std::string>& scenes, int index,
           std::string& id, std::string& scene) {
    // Widened before the subtraction, so even the smallest int cannot overflow. Index 3 becomes 2
    // and needs at least three entries in both tables, which may differ in length.
    const long long i = static_cast<long long>(index) - 1;
    if (i < 0 || i >= static_cast<long long>(ids.size()) || i >= static_cast<long long>(scenes.size())) {
        engine::Debug::LogWarning("LoadingScript: the catalogue has no scene for index " +
                                  std::to_string(index) + ".");
        return false;
    }
    id = ids[static_cast<std::size_t>(i)];
    scene = scenes[static_cast<std::size_t>(i)];
    return true;
}

}  // namespace

void LoadingScript::Methods(engine::MethodTable<LoadingScript>& m) {
    m.Add("OpenLevel", &LoadingScript::OpenLevel);
    m.Add("OpenFreeMap", &LoadingScript::OpenFreeMap);
    m.Add("LevelIndexSelect", &LoadingScript::LevelIndexSelect);
    m.Add("FreeMapIndexSelect", &LoadingScript::FreeMapIndexSelect);
    m.Add("CheckADS", &LoadingScript::CheckADS);
    m.Add("ShowAds", &LoadingScript::ShowAds);
}

void LoadingScript::Start() {
    if (engine::Image* bar = loadingBar.get()) bar->SetFillAmount(0.0f);
}

void LoadingScript::Update() {
    engine::AsyncOperation* load = sceneLoadingOperation.get();
    // Both checks are needed: Open sets `OnLoad` even when the scene manager returns no operation.
    if (!OnLoad || !load) return;
    const float fill = AdvanceLoadingBar(loadingBar.get(), percent.get(), load->progress);
    // Only frames with the bar exactly full add to the wait.
    if (fill == 1.0f) {
        wait_limit += engine::Time::deltaTime;
        // The limit must be passed, not just reached: from zero, with frames of 0.5 s, 14 full
        // frames make 7.0 and still hold, and the 15th releases the scene.
        if (wait_limit > kFullBarSeconds) load->allowSceneActivation = true;
    }
}

void LoadingScript::OpenLevel() {
    Open(GameConfigs::Levels, GameConfigs::Scenes);
}

void LoadingScript::OpenFreeMap() {
    Open(GameConfigs::FreeMaps, GameConfigs::FreeMapScenes);
}

void LoadingScript::Open(const std::vector<std::string>& ids, const std::vector<std::string>& scenes) {
    std::string id;
    std::string scene;
    // A bad index leaves before anything is written, so the stored level and a load already
    // pending stay as they were.
    if (!Entry(ids, scenes, LevelIndex, id, scene)) return;
    engine::PlayerPrefs::SetString(ClassicKeys::LoadingLevel, id);
    sceneLoadingOperation = engine::SceneManager::LoadSceneAsync(scene);
    if (sceneLoadingOperation) sceneLoadingOperation->allowSceneActivation = false;
    OnLoad = true;
}

void LoadingScript::LevelIndexSelect(int i) {
    LevelIndex = i;
    OpenLevel();
}

void LoadingScript::FreeMapIndexSelect(int i) {
    LevelIndex = i;
    OpenFreeMap();
}

void LoadingScript::CheckADS() {}
void LoadingScript::ShowAds() {}

}  // namespace classic
