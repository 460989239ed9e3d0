#include "content/Content.h"

#include "content/StartupScene.h"
#include "content/classic/ClassicGarageContent.h"
#include "engine/SceneManager.h"

namespace content {

void RegisterScenes() {
    engine::SceneManager::ClearBuild();
    engine::SceneManager::AddToBuild("Startup", BuildStartupScene);
    RegisterClassicGarageContent();
}

}  // namespace content
