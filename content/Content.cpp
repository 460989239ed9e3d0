/*
 * Sets up what a run can load: the ordered list of scenes, each name paired with the function that
 * fills it, and the classic garage's vehicle prefabs. A separate step adjusts the screen for runs
 * that skip the menu.
 */
#include "content/Content.h"

#include "common/GameFacts.h"
#include "content/classic/ClassicGarageContent.h"
#include "content/classic/ClassicScenes.h"
#include "content/freeroam/FreeModeScene.h"
#include "content/frontend/MenuSceneContent.h"
#include "content/frontend/PrivacySceneContent.h"
#include "content/frontend/SplashSceneContent.h"
#include "content/parking/GameplayFactoryScene.h"
#include "content/parkingjam/ParkingJamScene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"

namespace content {

void RegisterScenes() {
    // Emptied first, so that a repeated call does not append the same scenes again behind the old
    // ones.
    engine::SceneManager::ClearBuild();
    // The start-up order: the privacy notice (it also holds the advertising manager), the splash, the menu.
    engine::SceneManager::AddToBuild(kPrivacySceneName, BuildPrivacyScene);
    engine::SceneManager::AddToBuild(kSplashSceneName, BuildSplashScene);
    engine::SceneManager::AddToBuild(kMenuSceneName, BuildMenuScene);
    engine::SceneManager::AddToBuild(GameFacts::kParkingScene, BuildGameplayFactory);
    engine::SceneManager::AddToBuild(kFreeModeSceneName, BuildFreeModeScene);
    engine::SceneManager::AddToBuild(kParkingJamSceneName,
                                     [](engine::Scene& scene) { BuildParkingJamScene(scene); });
    // Registers one prefab per vehicle id with Resources and adds nothing to the build order.
    RegisterClassicGarageContent();
    RegisterClassicScenes();
}

void PrepareDirectStart(const std::string& scene) {
    // Any other scene name leaves the orientation as it is.
    if (scene == kParkingJamSceneName) engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
}

}  // namespace content
