#include "tests/app/StartupFixture.h"

#include "tests/app/StartupGreeter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"

namespace app_tests {

void BuildStartupScene(engine::Scene& scene) {
    auto& screen = scene.CreateObject("StartupScreen");
    auto* greeter = screen.AddComponent<StartupGreeter>();
    auto& startButton = scene.CreateObject("StartButton", &screen);
    startButton.AddComponent<engine::Button>()->onClick.Bind(greeter, "Greet");
}

}  // namespace app_tests
