/*
 * Looks up the hit's body and transform through the collider reference on every call, so once that
 * collider is destroyed both come back null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider_.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return body->transform();
    Collider* c = collider_.get();
    return c ? c->transform() : nullptr;
}

void RaycastHit::SetCollider(Collider* collider) {
    collider_ = collider;
}

}  // namespace engine
