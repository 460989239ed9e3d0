/*
 * Looks models up by a checked index, and unlocking passes the product's id to GameController.
 */
#include "parkingjam/CarSkinProduct.h"

#include "parkingjam/GameController.h"

namespace parkingjam {

const engine::Prefab* CarSkinProduct::GetMovableObject(int index) const {
    if (index < 0 || index >= static_cast<int>(movableModels.size())) return nullptr;
    // Points into movableModels, so changing that list can invalidate the result.
    return &movableModels[static_cast<std::size_t>(index)];
}

void CarSkinProduct::Unlock() {
    GameController::SelectCarSkin(id);
}

}  // namespace parkingjam
