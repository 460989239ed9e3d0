#pragma once

#include "common/GameFacts.h"

namespace engine {
class Scene;
}

namespace content {

/// The name of the menu scene, third in the build order.
extern const char* const kMenuSceneName;
/// The number of level buttons of the menu's level list.
inline constexpr int kMenuLevelButtons = GameFacts::kParkingLevels;

/// Fills "Menu": the controller "MenuManager" and the purchase router "InAppScript"; on "MenuCanvas" the main
/// panel "MainMenu" (mode buttons, coins "scoreText", purchase and coin buttons), the level list "LevelPanel"
/// (buttons "1" to "29" under "levelBtns"), the first-run "DifficulityPanel", the "SettingsPanel", the
/// "GaragePanel", the offer "LevelUnlockEveryThing", the "loadingPanel" with its "loadingBar", the cutscene's
/// "CutsceneSkip" button and the "NoInternetPanel"; the daily reward "DailyReward" with its "rewardPanel";
/// and the showroom: "CarCam", the six cars "Car1" to "Car6", the "Character", the "cutsceneCamera", the
/// "CutsceneTimeLine" and the music "bgMusic".
void BuildMenuScene(engine::Scene& scene);

}  // namespace content
