#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Scrollbar;
}

namespace classic {

/// A progress bar of the level played over the first 50 levels.
class Slider_variation : public engine::MonoBehaviour {
    ENGINE_METHODS(Slider_variation)
public:
    float vasr = 0.0f;                             ///< catalogue position of the level played
    engine::Ref<engine::Scrollbar> StarterSlider;  ///< the bar

    /// Sets the bar to `vasr` / 50.
    void Set();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace classic
