/*
 * Builds bodies in the pool's cells; each handle's deleter points back here, so the pool must
 * outlive its handles.
 */
#include "engine/physics/RigidBodyPool.h"

#include <new>

namespace engine {

RigidBodyPool::Handle RigidBodyPool::Make(const btRigidBody::btRigidBodyConstructionInfo& info) {
    return Handle(new (cells_.Take()) btRigidBody(info), Deleter{this});
}

void RigidBodyPool::Free(btRigidBody* body) {
    if (!body) return;
    body->~btRigidBody();
    cells_.Give(body);
}

}  // namespace engine
