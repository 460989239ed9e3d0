/*
 * Sets up the build order for the front-end tests, runs frames until a condition holds, and reads
 * the results back from the transcript and the scene's objects. Waiting goes through RunUntil,
 * which steps the fixture's own world. The other helpers reach the engine through static calls, so
 * free functions in a test file can use them too. A test registers the scenes before it opens the
 * menu, and starts the services first when it needs events or videos.
 */
#include "tests/frontend/FrontendFixture.h"

#include <stdexcept>

#include "content/frontend/MenuSceneContent.h"
#include "content/frontend/PrivacySceneContent.h"
#include "content/frontend/SplashSceneContent.h"
#include "content/parking/GameplayFactoryScene.h"
#include "content/services/AdsManagerContent.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/Transcript.h"
#include "engine/ui/Button.h"
#include "frontend/MenuManager.h"
#include "services/AdsManager.h"

// The build order is cleared first, so a second call in the same test starts again with the
// privacy scene at index 0.
void FrontendTest::RegisterScenes(bool realParkingScene) {
    engine::SceneManager::ClearBuild();
    engine::SceneManager::AddToBuild(content::kPrivacySceneName, content::BuildPrivacyScene);
    engine::SceneManager::AddToBuild(content::kSplashSceneName, content::BuildSplashScene);
    engine::SceneManager::AddToBuild(content::kMenuSceneName, content::BuildMenuScene);
    if (realParkingScene)
        engine::SceneManager::AddToBuild("Gameplay_Factory", content::BuildGameplayFactory);
    else
        AddEmptyScene("Gameplay_Factory");
}

void FrontendTest::AddEmptyScene(const std::string& name) {
    engine::SceneManager::AddToBuild(name, [](engine::Scene&) {});
}

// Neither wait's result is checked: after a time-out the manager is still returned, perhaps null
// or without videos, so a caller that needs it checks the pointer.
AdsManager* FrontendTest::StartServices() {
    content::BuildAdsManager(world.scene());
    RunUntil([] { return AdsManager::isFirebaseInitialized; }, 10.0f);
    auto* manager = engine::FindObjectOfType<AdsManager>();
    // The rewarded formats load once the advertising SDK is up.
    RunUntil([manager] { return manager && manager->IsShowBothRADsReady(); }, 10.0f);
    return manager;
}

frontend::MenuManager* FrontendTest::OpenMenu() {
    engine::SceneManager::LoadSceneNow(content::kMenuSceneName);
    world.Frame();
    return frontend::MenuManager::instance.get();
}

bool FrontendTest::RunUntilScene(const std::string& name, float maxSeconds) {
    return RunUntil([&name] { return ActiveScene() == name; }, maxSeconds);
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last. Time is counted in the engine's frame time, so a changed time scale does
// not alter the limit.
bool FrontendTest::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const float frame = engine::Engine::Get().frameTime;
    for (float waited = 0.0f; waited <= maxSeconds; waited += frame) {
        if (done()) return true;
        world.Frame();
    }
    return done();
}

std::string FrontendTest::ActiveScene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : "";
}

// An event may stand alone or be followed by a space and more text. The space keeps "lvl_start1"
// from matching "lvl_start12".
bool FrontendTest::EventSent(const std::string& name) {
    return engine::Transcript::Contains("event", name) ||
           engine::Transcript::Contains("event", name + " ", true);
}

std::vector<std::string> FrontendTest::Events() {
    std::vector<std::string> events;
    for (const auto& line : engine::Transcript::Captured())
        if (line.kind == "event") events.push_back(line.detail);
    return events;
}

// Capture is started again after the reset so that later events are still recorded.
void FrontendTest::ForgetSoFar() {
    engine::Transcript::Reset();
    engine::Transcript::StartCapture();
    engine::Debug::ClearCapture();
}

// A missing object counts as inactive, so a check for false also holds for a misspelled name.
bool FrontendTest::Active(const std::string& nameOrPath) {
    const engine::GameObject* object = engine::SceneManager::FindByNameOrPath(nameOrPath, true);
    return object && object->activeInHierarchy();
}

bool FrontendTest::Click(const std::string& nameOrPath) {
    engine::GameObject* object = engine::SceneManager::FindByNameOrPath(nameOrPath, true);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
}

// Returns a reference, so a missing object is reported by an exception that names it instead of by
// null.
engine::GameObject& FrontendTest::Object(const std::string& nameOrPath) {
    engine::GameObject* object = engine::SceneManager::FindByNameOrPath(nameOrPath, true);
    if (!object) throw std::runtime_error("no object " + nameOrPath);
    return *object;
}
