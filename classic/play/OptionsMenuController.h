#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace classic {

/// The classic options panel: its sub-panels, quality, pause and sound.
class OptionsMenuController : public engine::MonoBehaviour {
    ENGINE_METHODS(OptionsMenuController)
public:
    // Set by the scene.
    engine::GameObject* graphics = nullptr;   ///< graphics sub-panel
    engine::GameObject* languages = nullptr;  ///< language sub-panel
    engine::GameObject* general = nullptr;    ///< general sub-panel
    engine::GameObject* driving = nullptr;    ///< driving sub-panel
    engine::GameObject* ses = nullptr;        ///< the sound button, as on the menu

    void OpenGraphics();
    void OpenLanguages();
    void OpenGeneral();
    void OpenDriving();
    /// Stores and applies a quality level.
    void SetQuality(int index);
    /// Stops scaled time.
    void Pause();
    /// Restarts scaled time.
    void Resume();
    /// The menu's sound toggle.
    void ToogleMute();
};

}  // namespace classic
