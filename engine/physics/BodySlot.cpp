/*
 * Translates between an object's pose and its Bullet body, whose origin lies at the centre of
 * mass. SetObjectPose adds the centerOfMass offset and ObjectPosition takes it off, so a change of
 * centerOfMass needs the body placed again. The constructor leaves rigid empty, and it must be
 * filled before the other methods run.
 */
#include "engine/physics/BodySlot.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

BodySlot::BodySlot(Rigidbody* b) : body(b), transform(b->transform()) {}

BodySlot::~BodySlot() {
    // Members are destroyed in reverse order of declaration, which would otherwise free compound
    // and empty before rigid.
    rigid.reset();  // the body goes before the shapes it uses
}

Vector3 BodySlot::ObjectPosition() const {
    const btTransform& t = rigid->getWorldTransform();
    // With centre (0, 1, 0) and an unrotated body at (0, 5, 0), the object's origin is (0, 4, 0).
    return FromBt(t * ToBt(-centerOfMass));
}

Quaternion BodySlot::ObjectRotation() const {
    return FromBt(rigid->getWorldTransform().getRotation());
}

void BodySlot::SetObjectPose(const Vector3& position, const Quaternion& rotation, bool teleport) {
    const btTransform object = ToBt(position, rotation.normalized());
    const btTransform t = object * btTransform(btQuaternion::getIdentity(), ToBt(centerOfMass));
    rigid->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms; equal
    // ones give none.
    if (teleport) rigid->setInterpolationWorldTransform(t);
    rigid->activate(true);
}

Vector3 BodySlot::LinearVelocity() const {
    return FromBt(rigid->getLinearVelocity());
}
Vector3 BodySlot::AngularVelocity() const {
    return FromBt(rigid->getAngularVelocity());
}

Vector3 BodySlot::PointVelocity(const Vector3& worldPoint) const {
    // Bullet expects the offset from the centre of mass in world axes, not a point in the body's
    // rotated frame.
    return FromBt(rigid->getVelocityInLocalPoint(ToBt(worldPoint) - rigid->getCenterOfMassPosition()));
}

Vector3 BodySlot::WorldCenterOfMass() const {
    return FromBt(rigid->getCenterOfMassPosition());
}

float BodySlot::EffectiveMass(const Vector3& worldPoint, const Vector3& direction) const {
    if (rigid->getInvMass() <= 0.0f) return 0.0f;
    const btVector3 r = ToBt(worldPoint) - rigid->getCenterOfMassPosition();
    const btVector3 d = ToBt(direction);
    const btVector3 rd = r.cross(d);
    // The direction must have length 1. A push through the centre makes rd zero and returns the
    // plain mass; off-centre, the rotation term lowers the result.
    const float inverse = rigid->getInvMass() + rd.dot(rigid->getInvInertiaTensorWorld() * rd);
    return inverse > 0.0f ? 1.0f / inverse : 0.0f;
}

void BodySlot::ApplyForceAt(const Vector3& force, const Vector3& worldPoint) {
    if (kinematic) return;
    rigid->applyForce(ToBt(force), ToBt(worldPoint) - rigid->getCenterOfMassPosition());
}

bool BodySlot::IsAwake() const {
    return rigid->isActive();
}

void BodySlot::WakeUp() {
    rigid->activate(true);
}

}  // namespace engine
