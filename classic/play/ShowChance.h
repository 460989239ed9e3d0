#pragma once

#include "engine/MonoBehaviour.h"

namespace classic {

/// Shows its children on a share of its activations, drawn afresh each time it becomes active.
class ShowChance : public engine::MonoBehaviour {
    ENGINE_METHODS(ShowChance)
public:
    float chancePercent = 50.0f;  ///< percent of activations that show the children

protected:
    void OnEnable() override;
};

}  // namespace classic
