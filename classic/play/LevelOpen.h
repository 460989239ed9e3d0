#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Scrollbar;
}  // namespace engine

namespace classic {

/// In the menu: takes a pending next-level request ("Nxt1" 10) once and prepares the mode panel of the new
/// level with its progress bar.
class LevelOpen : public engine::MonoBehaviour {
    ENGINE_METHODS(LevelOpen)
public:
    engine::Ref<engine::GameObject> Starter;        ///< panel of mode 1
    engine::Ref<engine::GameObject> Time;           ///< panel of mode 2
    engine::Ref<engine::GameObject> Hard;           ///< panel of mode 3
    engine::Ref<engine::GameObject> Hardcore;       ///< a fourth panel, never shown
    engine::Ref<engine::Scrollbar> StarterSlider;   ///< progress of mode 1
    engine::Ref<engine::Scrollbar> TimeSlider;      ///< progress of mode 2
    engine::Ref<engine::Scrollbar> HardSlider;      ///< progress of mode 3
    engine::Ref<engine::Scrollbar> HardcoreSlider;  ///< progress of the fourth panel
    engine::Ref<engine::GameObject> ObjAdsWait;     ///< kept for the scene; unused

    /// Handles a pending next-level request: the mode panel of `GameConfigs::SetMode` and its bar.
    void ModeCheck();
    /// Kept for the scene's bindings; does nothing.
    void ShowAdWait();

protected:
    void Start() override;

private:
    void AllPanelsOff() const;
};

}  // namespace classic
