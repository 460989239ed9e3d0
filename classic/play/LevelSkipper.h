#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace classic {

/// The lose screen's skip: pays pearls and wins the level without gold.
class LevelSkipper : public engine::MonoBehaviour {
    ENGINE_METHODS(LevelSkipper)
public:
    engine::Ref<engine::GameObject> nomoney;  ///< the not-enough-pearls notice
    int Pearl = 8;                            ///< the price

    /// Skips the active level for the price; short of pearls it shows `nomoney`. Nothing is charged when
    /// there is no run to skip or the run is won.
    void Click();
};

}  // namespace classic
