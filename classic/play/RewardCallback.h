#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace classic {

/// The win screen's double-reward hook: "2x" pays the level's table reward a second time, once after a win.
class RewardCallback : public engine::MonoBehaviour {
    ENGINE_METHODS(RewardCallback)
public:
    engine::Event<> OnCallback;        ///< a scene event; not raised by code
    engine::Ref<engine::Text> Reward;  ///< shows the doubled reward

    /// "2x" doubles the reward of a won run once; any other value does nothing.
    void ApplyReward(std::string reward);
};

}  // namespace classic
