#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    /// A box of that size, centred at `center`.
    explicit BoxCollider(const Vector3& size, const Vector3& center = Vector3::zero())
        : center(center), size(size) {}

    Watched<Vector3> center;                 ///< local centre of the box
    Watched<Vector3> size = Vector3::one();  ///< local full size (the object's scale multiplies it)

    Geometry geometry() const override;
};

}  // namespace engine
