#pragma once

#include <vector>

#include "engine/Prefab.h"
#include "sdk/puzzlecore/StoreProduct.h"

namespace parkingjam {

/// A car skin: one model per car kind, indexed by MovableObject::index.
class CarSkinProduct : public sdk::StoreProduct {
public:
    CarSkinProduct() { type = sdk::ProductType::Car; }
    std::vector<engine::Prefab> movableModels;

    /// The model at the index, or null outside the list.
    const engine::Prefab* GetMovableObject(int index) const;
    /// Makes it the puzzle's car skin (at once; the store's product-selected event then finds it chosen).
    void Unlock() override;
};

}  // namespace parkingjam
