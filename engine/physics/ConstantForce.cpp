/*
 * Adds the component to the physics world on enable and removes it on disable or destruction, if a
 * world exists.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void ConstantForce::OnComponentEnable() {
    PhysicsWorld::Get().AddConstantForce(this);
}

void ConstantForce::OnComponentDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveConstantForce(this);
}

void ConstantForce::OnComponentDestroy() {
    OnComponentDisable();
}

}  // namespace engine
