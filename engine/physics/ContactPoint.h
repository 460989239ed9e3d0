#pragma once

#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class ContactReporter;

/// One point where two colliders touch, seen from the collider that receives the callback.
struct ContactPoint {
    Vector3 point;            ///< world position of the contact
    Vector3 normal;           ///< unit normal pointing from the other collider towards this one
    float separation = 0.0f;  ///< distance between the surfaces: negative while they overlap

    /// The receiving side's collider (null once it is destroyed).
    Collider* thisCollider() const { return thisCollider_.get(); }
    /// The collider touched (null once it is destroyed).
    Collider* otherCollider() const { return otherCollider_.get(); }

private:
    friend class ContactReporter;
    Ref<Collider> thisCollider_;
    Ref<Collider> otherCollider_;
};

}  // namespace engine
