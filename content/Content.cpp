#include "content/Content.h"

#include "content/StartupScene.h"
#include "content/classic/ClassicGarageContent.h"
#include "content/parking/GameplayFactoryScene.h"
#include "engine/SceneManager.h"

namespace content {

void RegisterScenes() {
    engine::SceneManager::ClearBuild();
    engine::SceneManager::AddToBuild("Startup", BuildStartupScene);
    engine::SceneManager::AddToBuild("Gameplay_Factory", BuildGameplayFactory);
    RegisterClassicGarageContent();
}

}  // namespace content
