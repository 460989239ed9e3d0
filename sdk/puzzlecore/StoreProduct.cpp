/*
 * A product keeps no unlocked flag: the store's list answers by id.
 */
#include "sdk/puzzlecore/StoreProduct.h"

#include "sdk/puzzlecore/SkinStore.h"

namespace sdk {

bool StoreProduct::IsUnlocked() const {
    return SkinStore::IsListedUnlocked(id);
}

}  // namespace sdk
