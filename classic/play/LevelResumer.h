#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace classic {

/// The lose screen's continue: pays pearls and continues the run.
class LevelResumer : public engine::MonoBehaviour {
    ENGINE_METHODS(LevelResumer)
public:
    engine::Ref<engine::GameObject> nomoney;  ///< the not-enough-pearls notice
    int Pearl = 1;                            ///< the price

    /// Continues the active run for the price; short of pearls it shows `nomoney`. Nothing is charged
    /// when there is no run to continue or the run is won.
    void Click();
};

}  // namespace classic
