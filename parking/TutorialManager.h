#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"

namespace parking {

/// The one-time hints of the first three levels: level 1 leaves only the accelerate control usable,
/// level 2 only the reverse control, level 3 opens the panel that explains the controls.
class TutorialManager : public engine::MonoBehaviour {
    ENGINE_METHODS(TutorialManager)
public:
    std::vector<engine::GameObject*> controls;   ///< the on-screen driving controls
    engine::GameObject* raceBtn = nullptr;       ///< the accelerate control
    engine::GameObject* reverseBtn = nullptr;    ///< the reverse control
    engine::GameObject* raceArrow = nullptr;     ///< the arrow pointing at the accelerate control
    engine::GameObject* reverseArrow = nullptr;  ///< the arrow pointing at the reverse control
    engine::GameObject* controlPanel = nullptr;  ///< the panel that explains the controls

protected:
    void Start() override;

private:
    /// Fades every control out and leaves only `usable` to be touched, with its arrow.
    void LeaveOnly(engine::GameObject* usable, engine::GameObject* arrow);
};

}  // namespace parking
