#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` around `center` (local space); a scaled object takes its largest scale axis.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    /// A sphere of that radius around `center`.
    explicit SphereCollider(float radius, const Vector3& center = Vector3::zero())
        : center(center), radius(radius) {}

    Watched<Vector3> center;       ///< local centre
    Watched<float> radius = 0.5f;  ///< local radius

    Geometry geometry() const override;
};

}  // namespace engine
