/*
 * Builds the splash canvas, which carries two independent components side by side: the splash
 * controller with its loading bar and the hint display with its line of text.
 */
#include "content/frontend/SplashSceneContent.h"

#include "common/GameFacts.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LoadingScreen.h"
#include "frontend/SplashManager.h"

namespace content {

const char* const kSplashSceneName = GameFacts::kSplashScene;

void BuildSplashScene(engine::Scene& scene) {
    engine::GameObject& canvas = ui::ScreenCanvas(scene.CreateObject("SplashCanvas"));
    ui::Picture(canvas, "Logo");
    auto* splash = canvas.AddComponent<frontend::SplashManager>();
    splash->LoadingDelay = 5.0f;
    // The controller takes the bar's image itself, whereas the menu scene stores the bar's object.
    splash->LoadingBar = &ui::Picture(canvas, "LoadingBar", true);

    auto* hints = canvas.AddComponent<frontend::LoadingScreen>();
    hints->InstructiosText = &ui::Label(canvas, "InstructiosText", "");
    // This list is separate from the one on the menu's loading panel, so a rule that changes may
    // need rewording in both.
    hints->LoadingInstrucitons = {"Drive slowly into the bay: only the share inside counts.",
                                  "Every barrier you hit brings you closer to a fail.",
                                  "Watch a video after a fail for five more hits.",
                                  "Come back every day for the daily reward."};
}

}  // namespace content
