#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;
class Transform;

/// Where a ray met a collider.
struct RaycastHit {
    Vector3 point;          ///< world position of the hit
    Vector3 normal;         ///< surface normal there, facing the ray
    float distance = 0.0f;  ///< from the ray's origin

    /// The collider hit (null once it is destroyed).
    Collider* collider() const { return collider_.get(); }
    /// Its body, or null for a static collider.
    Rigidbody* rigidbody() const;
    /// The transform of the body's object, or of the collider's when it is static.
    Transform* transform() const;

    /// Engine use: the collider the hit belongs to.
    void SetCollider(Collider* collider);

private:
    Ref<Collider> collider_;
};

}  // namespace engine
