/*
 * Describes the collider as a sphere from its current local centre and radius.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

Collider::Geometry SphereCollider::geometry() const {
    Geometry g;
    g.kind = Geometry::Kind::Sphere;
    g.center = center;
    g.radius = radius;
    return g;
}

}  // namespace engine
