#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class Image;
}

namespace frontend {

/// The splash: fills its loading bar over its delay, then loads "Menu"; applies the saved master volume at
/// the end of its first frame.
class SplashManager : public engine::MonoBehaviour {
    ENGINE_METHODS(SplashManager)
public:
    float LoadingDelay = 5.0f;            ///< seconds until the menu is loaded
    engine::Image* LoadingBar = nullptr;  ///< optional: its fill shows the share of the delay gone by
    float t = 0.0f;                       ///< seconds gone by

    /// Reached by Invoke: loads the menu.
    void LoadMainMenu();

protected:
    void Start() override;
    void Update() override;

private:
    /// Reachable only by name from the scene: shows the medium rectangle when the manager is there.
    void ShowMBanner();
};

}  // namespace frontend
