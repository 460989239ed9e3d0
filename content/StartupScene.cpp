/*
 * Assembles a minimal first scene in which a button click reaches a greeter component, and adds
 * the advertising manager to the same scene.
 */
#include "content/StartupScene.h"

#include "content/StartupGreeter.h"
#include "content/services/AdsManagerContent.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"

namespace content {

void BuildStartupScene(engine::Scene& scene) {
    auto& screen = scene.CreateObject("StartupScreen");
    auto* greeter = screen.AddComponent<StartupGreeter>();
    auto& startButton = scene.CreateObject("StartButton", &screen);
    // The handler is bound by its name as text, so a rename of Greet must be repeated here.
    startButton.AddComponent<engine::Button>()->onClick.Bind(greeter, "Greet");
    BuildAdsManager(scene);
}

}  // namespace content
