#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/physics2d/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

/// A 2D collision as one of its two colliders receives it; the handles read null once their object is gone.
class Collision2D {
public:
    Collision2D() = default;
    Collision2D(Collider2D* collider, Collider2D* otherCollider, Rigidbody2D* rigidbody,
                Rigidbody2D* otherRigidbody, const Vector2& relativeVelocity,
                std::vector<ContactPoint2D> contacts);

    /// The other collider, the one this object ran into.
    Collider2D* collider() const { return collider_.get(); }
    /// This object's own collider.
    Collider2D* otherCollider() const { return otherCollider_.get(); }
    /// The rigid body the other collider moves with (null when it is fixed).
    Rigidbody2D* rigidbody() const { return rigidbody_.get(); }
    /// The rigid body this object's collider moves with.
    Rigidbody2D* otherRigidbody() const { return otherRigidbody_.get(); }
    /// The other side's object: its rigid body's object when it has one, otherwise its collider's.
    GameObject* gameObject() const;
    /// The transform of gameObject().
    Transform* transform() const;
    /// Velocity of the other side minus this side's, as they met (the last value known for an exit).
    Vector2 relativeVelocity() const { return relativeVelocity_; }
    /// The touching points (none for an exit).
    const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    /// The contact at that index; a default point for an index out of range.
    ContactPoint2D GetContact(int index) const;

private:
    Ref<Collider2D> collider_;
    Ref<Collider2D> otherCollider_;
    Ref<Rigidbody2D> rigidbody_;
    Ref<Rigidbody2D> otherRigidbody_;
    Vector2 relativeVelocity_;
    std::vector<ContactPoint2D> contacts_;
};

}  // namespace engine
