#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material;

/// How a renderer takes part in shadows.
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

/// Something drawn: its materials, per-renderer shader values, sorting, and its box in the world.
///
/// Materials are shared: sharedMaterial() is the one the scene gave, material() gives this renderer a copy of
/// its own on first use (as editing one renderer's look must not change the others).
class Renderer : public Behaviour {
public:
    /// The first material, copied for this renderer on first use; null when there is none.
    std::shared_ptr<Material> material();
    /// Makes the material this renderer's own first material.
    void SetMaterial(std::shared_ptr<Material> value);
    /// Every material, each copied for this renderer on first use.
    std::vector<std::shared_ptr<Material>> materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> values);
    /// The first material as given, shared with other renderers; null when there is none.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> value);
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> values);
    int materialCount() const { return static_cast<int>(slots_.size()); }

    /// Keeps a copy of the block's values, laid over every material of this renderer.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    /// Fills `block` with the values set last (empty when none were).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    int sortingLayerID = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    /// Hides the renderer from every camera while keeping it enabled.
    bool forceRenderingOff = false;

    /// The drawn box in the object's own space; a unit cube at the origin unless set.
    Bounds localBounds{Vector3::zero(), Vector3::one()};
    /// The world-axis-aligned box around the local box as the object's transform places it.
    Bounds bounds() const;
    /// The box drawn in the object's own space: localBounds, unless the kind of renderer knows better.
    virtual Bounds drawnLocalBounds() const { return localBounds; }
    /// True when some camera would draw it: enabled on an active object, not forced off, and its box seen
    /// by an enabled camera that draws its layer, within the far plane or the layer's cull distance.
    bool isVisible() const;

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;  // a copy made for this renderer
    };
    std::shared_ptr<Material> Own(Slot& slot);

    std::vector<Slot> slots_;
    MaterialPropertyBlock block_;
};

}  // namespace engine
