/*
 * Fills the skin store with this component's products and empties it on destruction.
 */
#include "sdk/puzzlecore/SkinCatalogue.h"

#include "sdk/puzzlecore/SkinStore.h"

namespace sdk {

void SkinCatalogue::Awake() {
    SkinStore::Init(products);
}

void SkinCatalogue::OnDestroy() {
    SkinStore::Clear();
}

}  // namespace sdk
