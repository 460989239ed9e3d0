/*
 * Unlocking hands the product's id to GameController, which makes the switch.
 */
#include "parkingjam/EnvironmentSkinProduct.h"

#include "parkingjam/GameController.h"

namespace parkingjam {

void EnvironmentSkinProduct::Unlock() {
    GameController::SelectEnvironmentSkinNextFrame(id);
}

}  // namespace parkingjam
