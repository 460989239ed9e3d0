#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center` along a local axis: `height` is the full length, caps included.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    /// A capsule of that radius and full height along `direction`, around `center`.
    CapsuleCollider(float radius, float height, int direction = 1, const Vector3& center = Vector3::zero())
        : center(center), radius(radius), height(height), direction(direction) {}

    Watched<Vector3> center;       ///< local centre
    Watched<float> radius = 0.5f;  ///< radius of the body and the caps
    Watched<float> height = 2.0f;  ///< full length, caps included (shorter than two radii: a sphere)
    /// The capsule's axis: 0 is x, 1 is y, 2 is z (any other value reads as y).
    Watched<int> direction = 1;

    Geometry geometry() const override;
};

}  // namespace engine
