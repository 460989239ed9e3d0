/*
 * Sets up the vehicle templates, then adds the menu, loading and level scenes to the build list in
 * that order, each as a name paired with the function that builds it.
 */
#include "content/classic/ClassicScenes.h"

#include "content/classic/ClassicGarageContent.h"
#include "content/classic/ClassicLevelScene.h"
#include "content/classic/ClassicLoadingScene.h"
#include "content/classic/ClassicMenuScene.h"
#include "engine/SceneManager.h"

namespace content {

void RegisterClassicScenes() {
    RegisterClassicGarageContent();  // the vehicle templates the levels spawn
    // The builder is passed uncalled, as a function.
    engine::SceneManager::AddToBuild(kClassicMenuSceneName, BuildClassicMenuScene);
    engine::SceneManager::AddToBuild(kClassicLoadingSceneName, BuildClassicLoadingScene);
    engine::SceneManager::AddToBuild(kClassicLevelSceneName, BuildClassicLevelScene);
}

}  // namespace content
