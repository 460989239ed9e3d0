/*
 * Hands Collider the box's current centre and full size, before scaling.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

Collider::Geometry BoxCollider::geometry() const {
    Geometry g;
    g.kind = Geometry::Kind::Box;
    g.center = center;
    g.size = size;
    return g;
}

}  // namespace engine
