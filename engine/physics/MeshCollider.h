#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A mesh's collider, stood in for by the mesh's local bounding box (`center` and `size`).
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    /// The box of a mesh with these local bounds.
    explicit MeshCollider(const Bounds& meshBounds) { SetMeshBounds(meshBounds); }

    Watched<Vector3> center;                 ///< local centre of the mesh's box
    Watched<Vector3> size = Vector3::one();  ///< local full size of the mesh's box
    /// Kept for scenes that set it; the box is convex either way.
    bool convex = false;

    /// Takes the mesh's local bounding box.
    void SetMeshBounds(const Bounds& meshBounds);
    Geometry geometry() const override;
};

}  // namespace engine
