#pragma once

#include <vector>

#include "engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace classic {

class Menu;

/// Drives the classic menu's three panels (main, garage, levels) together with the camera's animator, and
/// applies the stored sound and quality settings when the menu first runs.
class MenuController : public engine::MonoBehaviour {
    ENGINE_METHODS(MenuController)
public:
    // Set by the scene.
    Menu* menu = nullptr;                       ///< found on "Main Camera" at start
    engine::GameObject* mainMenu = nullptr;     ///< the main panel
    engine::GameObject* garajMenu = nullptr;    ///< the garage panel
    engine::GameObject* levelMenu = nullptr;    ///< the level panel (holds the LevelMenuController)
    float menuOpenTime = 0.0f;                  ///< delay before the main panel shows when opened
    float menuReturnTime = 0.0f;                ///< delay before the main panel shows on a return
    float garajOpenTime = 0.0f;                 ///< delay before the garage shows
    float levelOpenTime = 0.0f;                 ///< delay before the level panel shows
    engine::GameObject* ses = nullptr;          ///< the sound button: child "open" is the sound-on picture
    engine::GameObject* firstScreen = nullptr;  ///< the one-time first-run screen

    std::vector<engine::GameObject*> Menus;  ///< main, garage, level (built at start)
    int _index = 0;                          ///< the panel the pending Show opens (shared by every request)

    void OpenMainMenu();
    void ReturnMainMenu();
    void ReturnMainMenuDirectly();
    void OpenGarajMenu();
    void OpenLevelMenu();
    /// Hides every panel and clears the animator's panel bools.
    void CloseAll();
    /// Schedules Show of panel `index` in `time` seconds.
    void ShowDelay(int index, float time);
    /// Shows the panel of the last ShowDelay.
    void Show();
    /// Applies the stored mute flag and quality, and shows the first-run screen once per store.
    void SetDefaults();
    /// Mutes when there is any sound, else plays at full volume; not stored.
    void ToogleMute();
    /// Stores and applies a quality level.
    void SetQuality(int index);
    /// Quits the application.
    void Exit();

    /// The sound toggle shared by the menu and the options panel: the master volume to 0 or 1, and the
    /// button's pictures to match.
    static void ToggleSound(engine::GameObject* soundButton);

protected:
    void Start() override;
};

}  // namespace classic
