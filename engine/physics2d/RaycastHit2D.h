#pragma once

#include "engine/Ref.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

class Rigidbody2D;
class Transform;

/// What a 2D ray query found; false when it hit nothing.
struct RaycastHit2D {
    Ref<Collider2D> collider;  ///< the collider hit (null: no hit, or it was destroyed since)
    Vector2 point;             ///< world point where the ray met the surface
    Vector2 normal;            ///< surface normal there
    float distance = 0.0f;     ///< distance from the ray's origin to the point
    float fraction = 0.0f;     ///< distance as a share of the query's length

    explicit operator bool() const { return collider.get() != nullptr; }
    /// The rigid body the collider moves with, if any.
    Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
    /// The collider's transform, if any.
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
};

}  // namespace engine
