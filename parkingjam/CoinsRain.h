#pragma once

#include "engine/MonoBehaviour.h"

namespace sdk {
class Pool;
}

namespace parkingjam {

class Level;

/// The coins that rain onto the roads around a won level and fly to the win panel.
class CoinsRain : public engine::MonoBehaviour {
public:
    /// The scene's pool named "coins", found when the rain is made; null once its scene is gone.
    static sdk::Pool* pool();
    /// Drops `count` coins around the level's grid.
    static void RainCoins(int count, const Level& level);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace parkingjam
