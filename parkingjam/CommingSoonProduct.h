#pragma once

#include "sdk/puzzlecore/StoreProduct.h"

namespace parkingjam {

/// A place in the store's pages for a skin still to come: it can never be had, whatever a saved file lists.
class CommingSoonProduct : public sdk::StoreProduct {
public:
    CommingSoonProduct() { behaviour = sdk::ProductBehaviour::Placeholder; }

    void Unlock() override {}
    bool IsUnlocked() const override { return false; }
    bool CanBeUnlocked() const override { return false; }
};

}  // namespace parkingjam
