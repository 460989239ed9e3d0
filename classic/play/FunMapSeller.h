#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace classic {

/// A one-off purchase that unlocks every fun map for gold.
class FunMapSeller : public engine::MonoBehaviour {
    ENGINE_METHODS(FunMapSeller)
public:
    // Set by the scene.
    engine::GameObject* nomoney = nullptr;  ///< the not-enough-gold notice
    int price = 0;                          ///< gold

    /// Pays and unlocks the fun maps, then hides the seller; shows nomoney when gold is short.
    void Buy();
};

}  // namespace classic
