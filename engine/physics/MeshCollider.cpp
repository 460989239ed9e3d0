/*
 * Copies a mesh's bounds into the collider's centre and size and reports them as a box geometry.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMeshBounds(const Bounds& meshBounds) {
    center = meshBounds.center;
    size = meshBounds.size();
}

Collider::Geometry MeshCollider::geometry() const {
    Geometry g;
    g.kind = Geometry::Kind::Box;
    g.center = center;
    g.size = size;
    return g;
}

}  // namespace engine
