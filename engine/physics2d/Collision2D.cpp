/*
 * Stores one side's view of a collision and finds the other side's object through handles that can
 * turn null later.
 */
#include "engine/physics2d/Collision2D.h"

#include "engine/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Collision2D::Collision2D(Collider2D* collider, Collider2D* otherCollider, Rigidbody2D* rigidbody,
                         Rigidbody2D* otherRigidbody, const Vector2& relativeVelocity,
                         std::vector<ContactPoint2D> contacts)
    : collider_(collider),
      otherCollider_(otherCollider),
      rigidbody_(rigidbody),
      otherRigidbody_(otherRigidbody),
      relativeVelocity_(relativeVelocity),
      contacts_(std::move(contacts)) {}

GameObject* Collision2D::gameObject() const {
    // For a collider on a child object this gives the object that holds the rigid body, not the
    // child; without a body, or once it is gone, the collider's own object answers.
    if (Rigidbody2D* body = rigidbody_.get()) return body->gameObject();
    if (Collider2D* c = collider_.get()) return c->gameObject();
    return nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

ContactPoint2D Collision2D::GetContact(int index) const {
    // Negative values must be caught before the cast, which would turn them into huge indices.
    if (index < 0 || index >= contactCount()) return {};
    return contacts_[static_cast<std::size_t>(index)];
}

}  // namespace engine
