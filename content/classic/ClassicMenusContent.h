#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace classic {
class LevelOpen;
class MainPanel;
class Marketing;
class MenuController;
class PanelController;
}  // namespace classic

namespace content {

struct ClassicLevelGrid;

/// The store page prefix of the classic menu's rate link; the application's identifier follows it.
inline constexpr const char* kClassicAppDetailsAddress = "https://store.example.com/apps/details?id=";
/// The publisher's page that the classic menu's more-games link opens.
inline constexpr const char* kClassicPublisherAddress =
    "https://store.example.com/apps/developer?id=ParkingGame";
/// Gold that buys every fun map at once.
inline constexpr int kClassicFunMapPrice = 3000;

/// Completes "0-MENU" around the level grid below `canvas` ("MenuCanvas"): the camera with the panel
/// animator, the garage, the level menu's tabs, padlocks, fun-map offer and free-map screen, the main panel
/// with its side panels, gift and quiz, the settings, shop and exit screens, the first-run screen and the
/// localisation, and the MenuController on the canvas, which starts disabled until the first-run screen
/// closes (or, after the first run, until the menu starts).
void BuildClassicMenus(engine::GameObject& canvas, const ClassicLevelGrid& grid, classic::LevelOpen& modes);

namespace classic_menu {

/// The rectangle of a line of text on the classic screens, unless it says otherwise.
inline const engine::Vector2 kTextSize{400.0f, 60.0f};
/// The rectangle of a control of the classic menus, unless it says otherwise.
inline const engine::Vector2 kControlSize{240.0f, 90.0f};
/// The rectangle of a button of the classic level's screens, unless it says otherwise.
inline const engine::Vector2 kButtonSize{220.0f, 90.0f};

/// The settings screen "Settings" below `canvas`, hidden: general (graphics and languages) and driving
/// sub-panels with their highlights and the sensor switch, and the "Dil" localisation at the scene root.
engine::GameObject& BuildClassicSettings(engine::GameObject& canvas, classic::MainPanel& panel,
                                         engine::GameObject& soundButton);
/// The quiz panel "Quiz" below `mainMenu`, hidden: twelve questions under "Test", the progress label and
/// the right, wrong and win screens.
engine::GameObject& BuildClassicQuiz(engine::GameObject& mainMenu, classic::Marketing& garage,
                                     classic::PanelController& gold);

}  // namespace classic_menu

}  // namespace content
