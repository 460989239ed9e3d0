#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class ContactReporter;
class GameObject;
class Rigidbody;
class Transform;

/// What a collision callback is told about the other side. Every reference reads null once its target is
/// destroyed, so a callback may keep it.
class Collision {
public:
    /// The other collider.
    Collider* collider() const;
    /// The other collider's body, or null when it is static.
    Rigidbody* rigidbody() const;
    /// The object of the other body, or the other collider's object when it has no body.
    GameObject* gameObject() const;
    /// The transform of that object.
    Transform* transform() const;
    /// The points of contact (empty in OnCollisionExit).
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    /// The contact at that index; a point at the origin for an index out of range.
    ContactPoint GetContact(int index) const;
    /// The other side's velocity minus this side's, as they met in this step.
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    /// The total impulse the solver applied to this side in this step (newton-seconds).
    Vector3 impulse() const { return impulse_; }

private:
    friend class ContactReporter;
    Ref<Collider> collider_;
    Ref<Rigidbody> rigidbody_;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
};

}  // namespace engine
