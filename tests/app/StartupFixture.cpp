/*
 * Builds the start-up scene as one object tree: a canvas root that also carries the greeter, with
 * the button and a curtain panel as its children.
 */
#include "tests/app/StartupFixture.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/StartupGreeter.h"

namespace app_tests {

void BuildStartupScene(engine::Scene& scene) {
    auto& screen = scene.CreateObject("StartupScreen");
    auto* greeter = screen.AddComponent<StartupGreeter>();
    screen.AddComponent<engine::Canvas>();
    auto& startButton = scene.CreateObject("StartButton", &screen);
    startButton.AddComponent<engine::Image>();
    // The handler is bound by name, so this string must match the one StartupGreeter::Methods
    // registers.
    startButton.AddComponent<engine::Button>()->onClick.Bind(greeter, "Greet");
    // A full-screen panel, down until a test raises it over the button.
    auto& curtain = scene.CreateObject("Curtain", &screen);
    curtain.SetActive(false);
    engine::RectTransform* rect = engine::RectTransform::Of(&curtain);
    // Anchors in opposite corners with a zero size delta stretch the panel over its whole parent.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    curtain.AddComponent<engine::Image>();
}

}  // namespace app_tests
