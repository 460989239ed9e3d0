/*
 * Assembles the loading screen under one full-cover panel and hands its text, slider and notice to
 * the LoadScene component on that panel, so the component needs no lookup by name for them.
 */
#include "content/classic/ClassicLoadingScene.h"

#include "classic/play/LoadScene.h"
#include "content/classic/ClassicMenusContent.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content {

using classic_menu::kTextSize;

void BuildClassicLoadingScene(engine::Scene& scene) {
    engine::GameObject& canvas = ui::ScreenCanvas(scene.CreateObject("LoadingCanvas"), 0);
    engine::GameObject& panel = ui::Cover(canvas, "LoadingPanel");
    auto* loader = panel.AddComponent<classic::LoadScene>();
    loader->ProgressText = &ui::Label(panel, "ProgressText", "0 %", ui::Centred({0.0f, -100.0f}, kTextSize));
    engine::GameObject& slider = ui::Child(panel, "LoadingSlider");
    ui::Place(slider, ui::Centred({0.0f, -200.0f}, {1200.0f, 40.0f}));
    auto* bar = slider.AddComponent<engine::Slider>();
    // The slider only displays progress, so input on it is off.
    bar->interactable = false;
    loader->loadingslider = bar;
    // Takes the label's GameObject, while ProgressText takes the Text component.
    loader->Loadingtext =
        ui::Label(panel, "Loadingtext", "Loading...", ui::Centred({0.0f, 100.0f}, kTextSize)).gameObject();
}

}  // namespace content
