/*
 * Converts the level's catalogue position into a bar value, set at each activation and once more
 * 0.1 s later.
 */
#include "classic/play/Slider_variation.h"

#include "classic/data/GameConfigs.h"
#include "classic/play/SceneHelpers.h"
#include "engine/Debug.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Scrollbar.h"

namespace classic {

void Slider_variation::Methods(engine::MethodTable<Slider_variation>& m) {
    m.Add("Set", &Slider_variation::Set);
}

void Slider_variation::Awake() {
    // Read once here, since Awake runs before OnEnable and Set needs the value there.
    vasr = static_cast<float>(GameConfigs::GetLevelID(LoadingLevel()));
}

void Slider_variation::OnEnable() {
    Invoke("Set", 0.1f);
    engine::Debug::Log("vasr" + engine::ToText(vasr / 50.0f));
    Set();
    engine::Scrollbar* bar = StarterSlider.get();
    engine::Debug::Log(" StarterSlider.value" + engine::ToText(bar ? bar->value() : 0.0f));
}

void Slider_variation::Set() {
    // Position 25 gives 0.5, half of the bar.
    if (engine::Scrollbar* bar = StarterSlider.get()) bar->SetValue(vasr / 50.0f);
}

}  // namespace classic
