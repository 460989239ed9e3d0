#pragma once

#include <vector>

#include "engine/Prefab.h"
#include "sdk/puzzlecore/StoreProduct.h"

namespace parkingjam {

/// The model of one obstacle kind in an environment skin.
struct ObstacleModels {
    engine::Prefab obstacleTemplate;
};

/// An environment skin: the environment around the grid and one obstacle model per obstacle kind, in the
/// level database's order.
class EnvironmentSkinProduct : public sdk::StoreProduct {
public:
    EnvironmentSkinProduct() { type = sdk::ProductType::Environment; }
    engine::Prefab skinTemplate;
    std::vector<ObstacleModels> obstacleModels;

    /// Makes it the puzzle's environment one frame later, once the tap that chose it is over.
    void Unlock() override;
};

}  // namespace parkingjam
