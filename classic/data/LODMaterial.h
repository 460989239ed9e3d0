#pragma once

#include <memory>

#include "engine/MonoBehaviour.h"

namespace engine {
class Material;
}

namespace classic {

/// Gives the object's mesh renderer a cheaper or a richer material by the stored quality level.
class LODMaterial : public engine::MonoBehaviour {
    ENGINE_METHODS(LODMaterial)
public:
    int i_high = 2;                          ///< the lowest quality level that gets `high`
    std::shared_ptr<engine::Material> low;   ///< the material below that level
    std::shared_ptr<engine::Material> high;  ///< the material from that level up

    /// Applies the material of the current quality level; while the store is still being made, tries again
    /// 5 s later (it is made here when nothing has touched it yet).
    void Check();

protected:
    /// Checks on every enable.
    void OnEnable() override;
};

}  // namespace classic
