#pragma once

#include "engine/MonoBehaviour.h"

namespace classic {

/// Two grants of the classic currencies for scene bindings.
class store : public engine::MonoBehaviour {
    ENGINE_METHODS(store)
public:
    /// Adds pearls to the balance.
    void RewardPearl(int pearls);
    /// Adds gold to the balance.
    void RewardCash(int cash);
};

}  // namespace classic
