/*
 * Turns the result-screen buttons into calls on the level engine, taking the entry just played
 * from the id that LoadingLevel() returns. Table positions are 0-based here and the engine's
 * indexes are 1-based, which is why offsets are added.
 */
#include "classic/play/GameOverMenuController.h"

#include "classic/data/GameConfigs.h"
#include "classic/play/LevelEngine.h"
#include "classic/play/SceneHelpers.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"

namespace classic {

void GameOverMenuController::Methods(engine::MethodTable<GameOverMenuController>& m) {
    m.Add("PlayAgain", &GameOverMenuController::PlayAgain);
    m.Add("MainMenu", &GameOverMenuController::MainMenu);
    m.Add("NextLevel", &GameOverMenuController::NextLevel);
}

void GameOverMenuController::PlayAgain() {
    LevelEngine* opener = levelEngine.get();
    if (!opener) {
        engine::Debug::LogWarning("GameOverMenuController: no level engine.");
        return;
    }
    const std::string id = LoadingLevel();
    const int a = GameConfigs::GetLevelID(id);
    // -1 means the id is no level, so it is looked up among the free maps instead.
    if (a != -1)
        opener->OpenLevel(a + 1);
    else
        opener->OpenFreeMap(GameConfigs::GetFreeMapID(id) + 1);
}

void GameOverMenuController::MainMenu() {
    engine::SceneManager::LoadScene(GameConfigs::MainMenuScene);
}

void GameOverMenuController::NextLevel() {
    LevelEngine* opener = levelEngine.get();
    const int a = GameConfigs::GetLevelID(LoadingLevel());
    if (!opener || a == -1 || a + 1 >= static_cast<int>(GameConfigs::Levels.size())) return;
    // One step to the following level and one for the 1-based index: after position 4, index 6
    // opens position 5.
    opener->OpenLevel(a + 2);
}

}  // namespace classic
