#pragma once

#include <string>

#include "engine/Arg.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class MonoBehaviour;
}  // namespace engine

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

/// A button centred `offset` pixels from its parent's centre, calling `method` of `target` (unbound without
/// one), with `caption` on its "Text" child.
engine::Button& Control(engine::GameObject& parent, const std::string& name, const std::string& caption,
                        engine::MonoBehaviour* target, const std::string& method, engine::Vector2 offset,
                        engine::Arg arg = {}, engine::Vector2 size = {240.0f, 90.0f});
/// A box with a backdrop that takes the taps inside it, centred `offset` pixels from its parent's centre.
engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 offset,
                        engine::Vector2 size, bool active = true);
/// A highlight picture over the whole of `parent` that lets taps through ("Highlight"), left hidden.
engine::GameObject& Highlight(engine::GameObject& parent);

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
