/*
 * Loads a scene in the background as a routine that wakes once per frame, moving the bar and
 * deciding when the new scene may take over.
 */
#include "common/SceneLoad.h"

#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"

engine::Routine SceneLoad::BehindBar(std::string sceneName, engine::GameObject* loadingBar) {
    co_await engine::NextFrame{};
    const auto operation = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!operation) co_return;
    // Held back until the loop below releases it; a load that could not start has already ended
    // the routine.
    operation->allowSceneActivation = false;
    // Without a live bar object or an image on it, the load still runs, only without display.
    engine::Image* bar = engine::IsAlive(loadingBar) ? loadingBar->GetComponent<engine::Image>() : nullptr;
    while (!operation->isDone) {
        // The image limits the fill to 1, so the bar reads full from about 1 % on.
        if (bar) bar->SetFillAmount(operation->progress * 99.0f);
        if (operation->progress >= 0.9f) operation->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}
