#include "parkingjam/CarSkinProduct.h"

namespace parkingjam {

const engine::Prefab* CarSkinProduct::GetMovableObject(int index) const {
    if (index < 0 || index >= static_cast<int>(movableModels.size())) return nullptr;
    return &movableModels[static_cast<std::size_t>(index)];
}

void CarSkinProduct::Unlock() {
    // The controller hears the store's product-selected event and swaps the models there, once.
}

}  // namespace parkingjam
