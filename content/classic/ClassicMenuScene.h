#pragma once

#include <vector>

#include "common/GameFacts.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace classic {
class DBManager;
class LevelLock;
class LevelLoader;
class LevelOpen;
}  // namespace classic

namespace content {

/// The classic generation's menu scene.
inline constexpr const char* kClassicMenuSceneName = GameFacts::kClassicMenuScene;

/// The level grid as BuildClassicLevelGrid lays it out, for the menus to wire around it.
struct ClassicLevelGrid {
    engine::GameObject* levelMenu = nullptr;  ///< "LevelMenu": the panel holding the four tabs
    engine::GameObject* missions = nullptr;   ///< tab "missions": levels "1" to "20" (mode 1)
    engine::GameObject* missions2 = nullptr;  ///< tab "missions2": levels "21" to "35" (mode 2)
    engine::GameObject* missions3 = nullptr;  ///< tab "missions3": levels "36" to "70" (mode 3)
    engine::GameObject* freemode = nullptr;   ///< tab "freemode": "FunMap1" to "FunMap20"
    std::vector<classic::LevelLock*> locks;   ///< one button per catalogue level id, in catalogue order
};

/// The menu's screen canvas, "MenuCanvas", at the root of the scene.
engine::GameObject& BuildClassicMenuCanvas(engine::Scene& scene);
/// The store's handle "DBManager" at the root of the scene.
classic::DBManager& BuildClassicDBManager(engine::Scene& scene);
/// The level opener "LevelLoader" at the root of the scene.
classic::LevelLoader& BuildClassicMenuLoader(engine::Scene& scene);
/// The level panel "LevelMenu" below `canvas`, stretched over it, with its four tabs; each tab holds one
/// `LevelLock` button per level id, named by the id, with the children "theLock" (padlock) and "theNumber".
/// Every button has its own place on the screen, so the tabs can be shown together or one at a time.
ClassicLevelGrid BuildClassicLevelGrid(engine::GameObject& canvas);
/// The mode panels "Starter", "Time", "Hard" and "Hardcore" below "ModePanels" under `canvas`, each with
/// its progress bar ("StarterSlider" ...), and the `LevelOpen` on "ModePanels" that prepares them.
classic::LevelOpen& BuildClassicLevelOpen(engine::GameObject& canvas);

/// Builds "0-MENU": the canvas, DBManager, LevelLoader, level grid and mode panels, in that order, and the
/// menus around them (BuildClassicMenus).
void BuildClassicMenuScene(engine::Scene& scene);

}  // namespace content
