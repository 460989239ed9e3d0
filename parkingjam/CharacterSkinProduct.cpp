/*
 * Neither method changes the product: both only log, and CanBeUnlocked returns true whatever the
 * product's state.
 */
#include "parkingjam/CharacterSkinProduct.h"

#include "engine/Debug.h"

namespace parkingjam {

void CharacterSkinProduct::Unlock() {
    engine::Debug::Log("[Store Module] Add coins reducing or something related here.");
}

bool CharacterSkinProduct::CanBeUnlocked() const {
    engine::Debug::Log("[Store Module] Add unlock condition check here.");
    return true;
}

}  // namespace parkingjam
