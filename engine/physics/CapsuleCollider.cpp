/*
 * Describes the capsule in local space, turning a bad axis into y because Collider indexes by it.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

Collider::Geometry CapsuleCollider::geometry() const {
    Geometry g;
    g.kind = Geometry::Kind::Capsule;
    g.center = center;
    g.radius = radius;
    g.height = height;
    g.direction = direction >= 0 && direction <= 2 ? direction.get() : 1;
    return g;
}

}  // namespace engine
