/*
 * Gives game code its controls over a Bullet body through slot_, which is null while the body is
 * in no world. With a slot, velocities, forces and sleep act on Bullet at once, while MovePosition
 * and MoveRotation leave a target in the slot and SetPosition and SetRotation change the
 * transform, all of which PhysicsWorld picks up at its next sync. Without one, velocities are kept
 * in fields, moves go straight to the transform and forces are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>
#include <algorithm>

#include "engine/Transform.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Follows the same rule as SyncBodySettings, so forces scaled here agree with the mass kept in the
// slot: 0 or a negative mass becomes 1e-7, and NaN or infinity becomes 1. The result can therefore
// be divided by.
float SafeMass(float mass) {
    return std::isfinite(mass) ? std::max(mass, 1e-7f) : 1.0f;
}

Vector3 FrozenOut(const Vector3& v, RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    return {HasConstraint(c, x) ? 0.0f : v.x, HasConstraint(c, y) ? 0.0f : v.y,
            HasConstraint(c, z) ? 0.0f : v.z};
}

Vector3 FreeLinear(const Vector3& v, RigidbodyConstraints c) {
    return FrozenOut(v, c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                     RigidbodyConstraints::FreezePositionZ);
}

Vector3 FreeAngular(const Vector3& v, RigidbodyConstraints c) {
    return FrozenOut(v, c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                     RigidbodyConstraints::FreezeRotationZ);
}

}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnComponentEnable() {
    PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnComponentDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveBody(this);
}

void Rigidbody::OnComponentDestroy() {
    OnComponentDisable();
}

Vector3 Rigidbody::velocity() const {
    return slot_ ? slot_->LinearVelocity() : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    // Bullet applies its linear factor to forces but not to a velocity set directly, so frozen
    // axes are zeroed here: (1, 2, 3) with FreezePositionY becomes (1, 0, 3).
    const Vector3 v = FreeLinear(value, constraints);
    velocity_ = v;
    if (!slot_) return;
    slot_->rigid->setLinearVelocity(ToBt(v));
    // Setting zero does not wake a sleeping body, so stopping one that already rests costs
    // nothing.
    if (v != Vector3::zero()) slot_->WakeUp();
}

Vector3 Rigidbody::angularVelocity() const {
    return slot_ ? slot_->AngularVelocity() : angularVelocity_;
}

// A spin above maxAngularVelocity is accepted here; WriteBack scales it down only after the next
// step.
void Rigidbody::SetAngularVelocity(const Vector3& value) {
    const Vector3 w = FreeAngular(value, constraints);
    angularVelocity_ = w;
    if (!slot_) return;
    slot_->rigid->setAngularVelocity(ToBt(w));
    if (w != Vector3::zero()) slot_->WakeUp();
}

Vector3 Rigidbody::position() const {
    // A target waiting from MovePosition is reported at once, although the body gets there only at
    // the next sync.
    if (slot_ && slot_->hasMovePosition) return slot_->movePosition;
    return slot_ ? slot_->ObjectPosition() : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    if (slot_ && slot_->hasMoveRotation) return slot_->moveRotation;
    return slot_ ? slot_->ObjectRotation() : transform()->rotation();
}

void Rigidbody::SetPosition(const Vector3& value) {
    transform()->SetPosition(value);
}

void Rigidbody::SetRotation(const Quaternion& value) {
    transform()->SetRotation(value);
}

void Rigidbody::MovePosition(const Vector3& value) {
    if (!slot_) {
        transform()->SetPosition(value);
        return;
    }
    slot_->hasMovePosition = true;
    // SyncTransforms skips the bodies when nothing has changed, so the world has to be told a move
    // is waiting. A second call before that sync replaces the first target.
    PhysicsWorld::Get().NoteMove();
    slot_->movePosition = value;
}

void Rigidbody::MoveRotation(const Quaternion& value) {
    if (!slot_) {
        transform()->SetRotation(value);
        return;
    }
    slot_->hasMoveRotation = true;
    PhysicsWorld::Get().NoteMove();
    slot_->moveRotation = value.normalized();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Leaving early on a zero force also keeps it from waking a sleeping body.
    if (!slot_ || isKinematic || force == Vector3::zero()) return;
    btRigidBody& rigid = *slot_->rigid;
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides force by mass when it steps, so multiplying first cancels the mass:
            // an acceleration of 3 on mass 2 is applied as a force of 6.
            rigid.applyCentralForce(ToBt(force * SafeMass(mass)));
            break;
        case ForceMode::Impulse:
            // Changes the velocity immediately instead of waiting for the step: an impulse of 8 on
            // mass 4 adds 2. Frozen axes are filtered here because no Bullet factor does it on
            // this path.
            rigid.setLinearVelocity(rigid.getLinearVelocity() +
                                    ToBt(FreeLinear(force / SafeMass(mass), constraints)));
            break;
        case ForceMode::VelocityChange:
            rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(FreeLinear(force, constraints)));
            break;
    }
    slot_->WakeUp();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!slot_ || isKinematic || force == Vector3::zero()) return;
    // Only forces and impulses have a lever: accelerations and velocity changes become them first.
    const bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // The mass put in here is divided out again later: a velocity change of 3 on mass 2 becomes an
    // impulse of 6, which AddForce turns back into 3. The torque below needs the scaled value too.
    const Vector3 f = perMass ? force * SafeMass(mass) : force;
    const ForceMode as = instant ? ForceMode::Impulse : ForceMode::Force;
    const Vector3 arm = position - slot_->WorldCenterOfMass();
    AddForce(f, as);
    // A force whose line passes through the centre of mass gives a zero cross product, and
    // AddTorque then does nothing.
    AddTorque(Vector3::Cross(arm, f), as);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!slot_ || isKinematic || torque == Vector3::zero()) return;
    btRigidBody& rigid = *slot_->rigid;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // An angular acceleration: the inertia the body has about that axis turns it into a torque.
            rigid.applyTorque(rigid.getInvInertiaTensorWorld().inverse() * t);
            break;
        // The world inverse inertia turns the impulse into a change of spin. The freeze filter
        // comes after that product, since the tensor can turn torque about one axis into spin
        // about another.
        case ForceMode::Impulse:
            rigid.setAngularVelocity(
                rigid.getAngularVelocity() +
                ToBt(FreeAngular(FromBt(rigid.getInvInertiaTensorWorld() * t), constraints)));
            break;
        case ForceMode::VelocityChange:
            rigid.setAngularVelocity(rigid.getAngularVelocity() + ToBt(FreeAngular(torque, constraints)));
            break;
    }
    slot_->WakeUp();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(torque), mode);
}

Vector3 Rigidbody::centerOfMass() const {
    // A custom centre is returned as soon as it is set, even before a sync has passed it to the
    // body.
    if (customCenterOfMass_) return centerOfMass_;
    return slot_ ? slot_->centerOfMass : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(const Vector3& value) {
    customCenterOfMass_ = true;
    centerOfMass_ = value;
    NoteWatchedChange();  // read at the next sync like the public settings
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    NoteWatchedChange();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // The slot may still hold the previous centre until the next sync, so a custom one is placed
    // from the transform instead.
    if (slot_ && !customCenterOfMass_) return slot_->WorldCenterOfMass();
    return transform()->position() + transform()->rotation() * centerOfMass();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // With no slot the point turns about the object's position, not its centre of mass.
    if (!slot_) return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - transform()->position());
    return slot_->PointVelocity(worldPoint);
}

void Rigidbody::Sleep() {
    if (!slot_ || isKinematic) return;
    btRigidBody& rigid = *slot_->rigid;
    // Both velocities are cleared before the state changes, because PrepareForStep relies on a
    // sleeping body having none.
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (slot_) slot_->WakeUp();
}

bool Rigidbody::IsSleeping() const {
    return slot_ && !isKinematic && slot_->rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
