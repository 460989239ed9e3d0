#pragma once

#include "engine/MonoBehaviour.h"

namespace classic {

/// A one-time gold gift that shares its taken flag with the vote gift.
class WarningGift : public engine::MonoBehaviour {
    ENGINE_METHODS(WarningGift)
public:
    int GiftPrice = 0;  ///< gold paid

    /// Pays the gift unless the vote flag is already taken.
    void Gift();
};

}  // namespace classic
