#pragma once

#include <string>

#include "engine/MonoBehaviour.h"

namespace classic {

/// Scene helpers of the result screens: quit, open an address, load a scene, and the continue hook.
class ApplicationKit : public engine::MonoBehaviour {
    ENGINE_METHODS(ApplicationKit)
public:
    /// Quits the application.
    void ExitApplication();
    /// Opens the address in the system browser.
    void OpenURL(std::string url);
    /// Loads a scene by name.
    void LoadScene(std::string scene);
    /// Kept for the scenes' bindings; does nothing.
    void ResumeVideo(std::string reward);
    /// Continues the active run.
    void ShowGiven();
};

}  // namespace classic
