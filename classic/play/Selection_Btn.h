#pragma once

#include <array>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace classic {

/// The settings screen's highlights: which quality and which on-screen control are chosen (every frame).
class Selection_Btn : public engine::MonoBehaviour {
    ENGINE_METHODS(Selection_Btn)
public:
    std::array<engine::Ref<engine::GameObject>, 3> Cnt_select;  ///< tilt, steering wheel, buttons
    std::array<engine::Ref<engine::GameObject>, 3> Graphics;    ///< quality 0, 2, 4
    engine::Ref<engine::GameObject> Prv_tn;                     ///< shown at start

protected:
    void Start() override;
    void Update() override;
};

}  // namespace classic
