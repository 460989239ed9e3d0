/*
 * Resolves the stored references at each call, so the answers can turn null between two calls on
 * the same collision.
 */
#include "engine/physics/Collision.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider* Collision::collider() const {
    return collider_.get();
}

Rigidbody* Collision::rigidbody() const {
    return rigidbody_.get();
}

GameObject* Collision::gameObject() const {
    if (Rigidbody* body = rigidbody_.get()) return body->gameObject();
    if (Collider* c = collider_.get()) return c->gameObject();
    return nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= contactCount()) return {};
    return contacts_[static_cast<std::size_t>(index)];
}

}  // namespace engine
