/*
 * Start launches one coroutine that loads `SceneName` with activation held back, redraws the
 * progress once a frame and releases the scene when the load reports ready. `SceneName` is static,
 * so a caller that wants another scene sets it before Start runs.
 */
#include "classic/play/LoadScene.h"

#include <algorithm>

#include "classic/play/SceneHelpers.h"
#include "common/GameFacts.h"
#include "engine/AsyncOperation.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace classic {

std::string LoadScene::SceneName = GameFacts::kClassicLevelScene;
ENGINE_RESET_STATIC(LoadScene::SceneName, std::string(GameFacts::kClassicLevelScene));

namespace {
// A held load reports 0.9; computed progress may land a rounding step below it.
constexpr float kReady = 0.9f - 1e-5f;
}  // namespace

void LoadScene::Methods(engine::MethodTable<LoadScene>& m) {
    m.Add("ContinueLoadScene", &LoadScene::ContinueLoadScene);
}

void LoadScene::Start() {
    StartCoroutine(Loading());
}

void LoadScene::ContinueLoadScene() {}

engine::Routine LoadScene::Loading() {
    asyncLoad = engine::SceneManager::LoadSceneAsync(SceneName);
    if (!asyncLoad) co_return;
    asyncLoad->allowSceneActivation = false;
    while (!asyncLoad->isDone) {
        const float raw = asyncLoad->progress;
        // Stretches the held range 0 to 0.9 over the whole bar: raw 0.45 gives 0.5 and "50 %". At
        // kReady it snaps to 1, as the cast below truncates and could otherwise stop at "99 %".
        const float p = raw >= kReady ? 1.0f : std::clamp(raw / 0.9f, 0.0f, 1.0f);
        SetText(ProgressText.get(), std::to_string(static_cast<int>(p * 100.0f)) + " %");
        if (engine::Slider* slider = loadingslider.get()) slider->SetValue(p);
        if (raw >= kReady) {
            SetShown(Loadingtext.get(), false);
            // The loop goes on after this until isDone, because activation takes effect later.
            asyncLoad->allowSceneActivation = true;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace classic
