#include "content/classic/ClassicLoadingScene.h"

#include "classic/play/LoadScene.h"
#include "content/classic/ClassicUi.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {

namespace ui = classic_ui;

void BuildClassicLoadingScene(engine::Scene& scene) {
    engine::GameObject& canvas = ui::Canvas(scene.CreateObject("LoadingCanvas"), 0);
    engine::GameObject& panel = ui::Screen(canvas, "LoadingPanel");
    auto* loader = panel.AddComponent<classic::LoadScene>();
    loader->ProgressText = &ui::Caption(panel, "ProgressText", "0 %", {0.5f, 0.5f}, {0.0f, -100.0f});
    engine::GameObject& slider = scene.CreateObject("LoadingSlider", &panel);
    ui::Place(slider, {0.5f, 0.5f}, {0.0f, -200.0f}, {1200.0f, 40.0f});
    auto* bar = slider.AddComponent<engine::Slider>();
    bar->interactable = false;
    loader->loadingslider = bar;
    loader->Loadingtext =
        ui::Caption(panel, "Loadingtext", "Loading...", {0.5f, 0.5f}, {0.0f, 100.0f}).gameObject();
}

}  // namespace content
