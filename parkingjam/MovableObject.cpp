/*
 * Looks the car model up through the selected skin on each call; a missing skin or model gives a
 * default-constructed Prefab.
 */
#include "parkingjam/MovableObject.h"

#include "parkingjam/CarSkinProduct.h"
#include "parkingjam/GameController.h"

namespace parkingjam {

engine::Prefab MovableObject::MovableTemplate() const {
    const CarSkinProduct* skin = GameController::CharacterSkinProduct();
    const engine::Prefab* model = skin ? skin->GetMovableObject(index) : nullptr;
    return model ? *model : engine::Prefab();
}

}  // namespace parkingjam
