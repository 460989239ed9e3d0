#pragma once

#include <memory>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "sdk/puzzlecore/StoreProduct.h"

namespace sdk {

/// The skin store's catalogue as a scene holds it: it opens the store when the scene loads and closes it
/// when the scene goes.
class SkinCatalogue : public engine::MonoBehaviour {
public:
    std::vector<std::shared_ptr<StoreProduct>> products;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sdk
