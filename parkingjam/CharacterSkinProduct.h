#pragma once

#include "sdk/puzzlecore/StoreProduct.h"

namespace parkingjam {

/// A character skin: a car-type product with nothing of its own to show yet. Choosing it and asking whether
/// it can be had only leave notes in the log for the store's later pricing.
class CharacterSkinProduct : public sdk::StoreProduct {
public:
    CharacterSkinProduct() { type = sdk::ProductType::Car; }

    /// Writes the note on the price it would cost.
    void Unlock() override;
    /// Writes the note on the condition it would have, and allows it.
    bool CanBeUnlocked() const override;
};

}  // namespace parkingjam
