// PhysicsWorld: keeping Bullet in line with the scene and stepping it.

#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ComponentIndex.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Watched.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using namespace physics_world;

void PhysicsWorld::SyncGravity() {
    if (gravityApplied_ && gravity_ == Physics::gravity) return;
    gravity_ = Physics::gravity;
    gravityApplied_ = true;
    world_->setGravity(ToBt(gravity_));
    for (auto& b : bodies_) {
        b->gravity = gravity_;
        b->rigid->setGravity(b->useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
        if (b->useGravity) b->rigid->activate(true);
    }
}

void PhysicsWorld::SyncBodySettings(BodySlot& b) {
    const Rigidbody& rb = *b.body;
    btRigidBody& rigid = *b.rigid;
    const bool first = !b.settingsApplied;
    b.settingsApplied = true;

    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    b.maxAngularVelocity = rb.maxAngularVelocity;
    const float mass = std::isfinite(rb.mass) ? std::max(rb.mass.get(), 1e-7f) : 1.0f;
    bool massChanged = first || mass != b.mass;
    b.mass = mass;
    if (first || rb.isKinematic != b.kinematic) {
        b.kinematic = rb.isKinematic;
        massChanged = true;
        b.readd = true;
    }
    if (first || rb.detectCollisions != b.detectCollisions) {
        b.detectCollisions = rb.detectCollisions;
        b.readd = true;
    }
    if (first || rb.useGravity != b.useGravity) {
        b.useGravity = rb.useGravity;
        rigid.setGravity(b.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
        rigid.activate(true);
    }
    if (first || rb.constraints != b.constraints) {
        b.constraints = rb.constraints;
        auto free = [&](RigidbodyConstraints flag) {
            return HasConstraint(b.constraints, flag) ? 0.0f : 1.0f;
        };
        rigid.setLinearFactor({free(RigidbodyConstraints::FreezePositionX),
                               free(RigidbodyConstraints::FreezePositionY),
                               free(RigidbodyConstraints::FreezePositionZ)});
        rigid.setAngularFactor({free(RigidbodyConstraints::FreezeRotationX),
                                free(RigidbodyConstraints::FreezeRotationY),
                                free(RigidbodyConstraints::FreezeRotationZ)});
    }
    if (first || rb.collisionDetectionMode != b.detection) {
        b.detection = rb.collisionDetectionMode;
        if (b.detection == CollisionDetectionMode::Discrete) {
            rigid.setCcdMotionThreshold(0.0f);
        } else {
            btVector3 centre;
            float radius = 0.5f;
            rigid.getCollisionShape()->getBoundingSphere(centre, radius);
            rigid.setCcdMotionThreshold(std::max(radius * 0.5f, 0.01f));
            rigid.setCcdSweptSphereRadius(std::max(radius * 0.2f, 0.01f));
        }
    }
    if (rb.customCenterOfMass_ != b.customCenterOfMass ||
        (b.customCenterOfMass && rb.centerOfMass_ != b.customCenter)) {
        b.customCenterOfMass = rb.customCenterOfMass_;
        b.customCenter = rb.centerOfMass_;
        b.rebuild = true;
    }
    if (massChanged && !b.rebuild) UpdateMass(b);
}

void PhysicsWorld::SyncBodyPose(BodySlot& b, bool anyMoved) {
    Transform* t = b.transform;
    const unsigned long long version = anyMoved ? ChainVersion(t, nullptr) : b.poseVersion;
    if (version != b.poseVersion) {
        // Game code moved the object (or a parent): the body jumps there and keeps its velocity.
        b.poseVersion = version;
        t->MarkMirrored();  // a new parent is watched from now on
        const Vector3 scale = t->lossyScale();
        if (scale != b.scale) {
            b.scale = scale;
            b.scaleChanged = true;
        }
        b.SetObjectPose(t->position(), t->rotation(), true);
        b.followersDirty = true;
        world_->updateSingleAabb(b.rigid.get());
    }
    if (b.hasMovePosition || b.hasMoveRotation) {
        const Vector3 position = b.hasMovePosition ? b.movePosition : b.ObjectPosition();
        const Quaternion rotation = b.hasMoveRotation ? b.moveRotation : b.ObjectRotation();
        b.hasMovePosition = b.hasMoveRotation = false;
        // A kinematic body sweeps there, so Bullet gives it the speed of the move for the contacts it makes.
        b.SetObjectPose(position, rotation, !b.kinematic);
        b.movedByScript = true;
        b.followersDirty = true;
        world_->updateSingleAabb(b.rigid.get());
    }
}

void PhysicsWorld::PlaceFollowers(BodySlot& b) {
    b.followersDirty = false;
    if (b.followers.empty()) return;
    const btTransform object = Offset(b.ObjectPosition(), b.ObjectRotation());
    for (ColliderSlot* f : b.followers) {
        f->object->setWorldTransform(object * Offset(f->relativePosition, f->relativeRotation));
        world_->updateSingleAabb(f->object.get());
    }
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::SyncCollider(ColliderSlot& slot, bool anyMoved) {
    Collider& c = *slot.collider;
    Transform* t = slot.transform;
    BodySlot* owner = slot.owner;
    const Transform* stop = owner ? owner->transform : nullptr;
    unsigned long long version = anyMoved || !slot.attached ? ChainVersion(t, stop) : slot.chainVersion;
    const bool moved = version != slot.chainVersion;
    if (moved) t->MarkMirrored();  // a new parent is watched from now on

    BodySlot* wanted = owner;
    if (!slot.attached || topologyDirty_ || moved) {
        Rigidbody* rb = c.attachedRigidbody();
        wanted = rb ? rb->slot_ : nullptr;
    }
    const Collider::Geometry geometry = c.geometry();
    if (!slot.attached || wanted != owner || geometry != slot.geometry || c.isTrigger != slot.trigger ||
        (owner && owner->scaleChanged)) {
        Detach(slot);
        Attach(slot, wanted);
        return;
    }

    const int layer = LayerOf(c);
    if (layer != slot.layer) {
        slot.layer = layer;
        if (slot.object) {
            ReaddObject(slot);
        } else if (owner) {
            owner->readd = true;  // a body's own shape is filtered by its layer when its pairs are made
        }
    }
    if (!moved) return;
    slot.chainVersion = version;
    if (t->lossyScale() != slot.scale) {
        Detach(slot);
        Attach(slot, wanted);
        return;
    }
    const Collider::Placed placed = c.placed();
    if (owner) {
        const Transform* ot = owner->transform;
        const Quaternion inverse = Quaternion::Inverse(ot->rotation());
        slot.relativePosition = inverse * (placed.center - ot->position());
        slot.relativeRotation = (inverse * placed.rotation).normalized();
        if (!slot.trigger) owner->rebuild = true;
        if (slot.object) owner->followersDirty = true;
    } else if (slot.object) {
        // A static collider moved by game code.
        WakeBodiesAround(*slot.object);
        slot.relativePosition = placed.center;
        slot.relativeRotation = placed.rotation.normalized();
        slot.object->setWorldTransform(Offset(slot.relativePosition, slot.relativeRotation));
        world_->updateSingleAabb(slot.object.get());
        WakeBodiesAround(*slot.object);
    }
}

// ---------------------------------------------------------------- sync

bool PhysicsWorld::SyncTransforms(float prepareStep) {
    SyncGravity();
    const int revision = Physics::collisionMatrixRevision();
    const bool refilter = revision != matrixRevision_;
    matrixRevision_ = revision;

    // When no transform changed since the last sync but those the physics wrote itself, no chain of parents
    // needs walking: every pose is as Bullet has it.
    const bool anyMoved = topologyDirty_ || Transform::mirroredChangeCount() != mirroredChanges_;
    if (anyMoved) nestedBodies_ = false;
    // The settings of bodies, colliders and objects are read again only when one of them was assigned a new
    // value, a transform moved or a member came since the last sync; else only pending moves are looked at.
    const std::uint64_t settings = WatchedChanges();
    const bool readAll = anyMoved || refilter || membersChanged_ || settings != settingsSeen_;
    const bool readBodies = readAll || movesPending_;
    settingsSeen_ = settings;
    membersChanged_ = false;
    movesPending_ = false;
    // The components polled here lie all over the heap, and Bullet's step pushed them out of the cache: they
    // are fetched a few slots ahead.
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; readBodies && i < bodies_.size(); ++i) {
        if (i + kAhead < bodies_.size()) {
            const Rigidbody* next = bodies_[i + kAhead]->body;
            __builtin_prefetch(&next->mass);
            __builtin_prefetch(&next->collisionDetectionMode);
        }
        BodySlot& b = *bodies_[i];
        if (readAll) SyncBodySettings(b);
        SyncBodyPose(b, anyMoved);
        if (anyMoved && !nestedBodies_) nestedBodies_ = HasBodyAbove(b);
    }
    // Indexing, not iterators: attaching never adds or removes slots, but keep the loop plain.
    for (std::size_t i = 0; readAll && i < colliders_.size(); ++i) {
        if (i + 2 * kAhead < colliders_.size()) {
            const Collider* next = colliders_[i + 2 * kAhead]->collider;
            __builtin_prefetch(next);
            __builtin_prefetch(reinterpret_cast<const char*>(next) + 64);  // the shape's own fields
        }
        if (i + kAhead < colliders_.size())
            __builtin_prefetch(&colliders_[i + kAhead]->collider->gameObject()->layer);
        SyncCollider(*colliders_[i], anyMoved);
    }
    topologyDirty_ = false;
    // A step with nothing acting between this sync and Bullet's step gets its bodies ready in this same pass
    // (nothing a later body's rebuild or re-entry does touches an earlier body).
    const bool prepare = prepareStep > 0.0f && !refilter;
    for (auto& b : bodies_) {
        b->scaleChanged = false;
        if (b->rebuild) Rebuild(*b);
        if (b->readd || refilter) Readd(*b);
        if (b->followersDirty) PlaceFollowers(*b);
        if (prepare) PrepareForStep(*b, prepareStep);
    }
    mirroredChanges_ = Transform::mirroredChangeCount();
    if (refilter)
        for (auto& c : colliders_)
            if (c->object && !c->owner) ReaddObject(*c);
    return prepare;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::ApplyConstantForces() {
    for (std::size_t i = 0; i < constantForces_.size(); ++i) {
        ConstantForce* f = constantForces_[i];
        Rigidbody* body = f->GetComponent<Rigidbody>();
        if (!body || !body->slot_ || body->isKinematic) continue;
        if (f->force != Vector3::zero()) body->AddForce(f->force);
        if (f->relativeForce != Vector3::zero()) body->AddRelativeForce(f->relativeForce);
        if (f->torque != Vector3::zero()) body->AddTorque(f->torque);
        if (f->relativeTorque != Vector3::zero()) body->AddRelativeTorque(f->relativeTorque);
    }
}

void PhysicsWorld::SimulateWheels(float dt) {
    if (wheels_.empty()) return;
    // Which body each wheel turns is looked up again only when wheels, bodies, components or parents changed.
    std::vector<Mount>& mounts = mounts_;
    const MountStamp stamp{ComponentIndex::revision(), Transform::parentChangeCount(), bodyChanges_};
    if (!(stamp == mountStamp_) || mounts.size() != wheels_.size()) {
        mountStamp_ = stamp;
        mounts.clear();
        for (WheelCollider* w : wheels_) {
            Rigidbody* rb = w->attachedRigidbody();
            mounts.push_back({w, rb ? rb->slot_ : nullptr});
        }
    }
    for (Mount& m : mounts) m.wheel->Probe(*this, m.body);
    for (Mount& m : mounts) {
        int count = 0;
        int grounded = 0;
        for (const Mount& other : mounts)
            if (other.body == m.body) {
                ++count;
                if (other.wheel->isGrounded()) ++grounded;
            }
        m.wheel->ApplyForces(dt, m.body, count, grounded);
    }
}

bool PhysicsWorld::HasBodyAbove(const BodySlot& b) const {
    for (const Transform* t = b.transform->parent(); t; t = t->parent()) {
        const Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb->slot_) return true;
    }
    return false;
}

void PhysicsWorld::PrepareForStep(BodySlot& b, float dt) {
    btRigidBody& rigid = *b.rigid;
    b.wasAwake = rigid.isActive();
    // A body asleep has no velocity (Bullet clears it each step, and whatever sets one wakes the body): its
    // drag has nothing to act on, and its contacts report it still.
    if (b.kinematic || !b.wasAwake) return;
    // Damping as a share of the velocity per step, so that a drag of 1 / step stops a body dead.
    const float linear = std::clamp(1.0f - std::max(b.drag, 0.0f) * dt, 0.0f, 1.0f);
    const float angular = std::clamp(1.0f - std::max(b.angularDrag, 0.0f) * dt, 0.0f, 1.0f);
    if (linear < 1.0f) rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
    if (angular < 1.0f) rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
    b.contactVelocity = FromBt(rigid.getLinearVelocity());
}

void PhysicsWorld::WriteBack() {
    const bool nothingElseMoved = Transform::mirroredChangeCount() == mirroredChanges_;
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        // The transforms written lie all over the heap: those of the bodies a few slots ahead are fetched.
        if (i + kAhead < bodies_.size() && bodies_[i + kAhead]->wasAwake) {
            const char* next = reinterpret_cast<const char*>(bodies_[i + kAhead]->transform);
            __builtin_prefetch(next, 1);
            __builtin_prefetch(next + 64, 1);
        }
        BodySlot* b = bodies_[i].get();
        // Bullet's step may leave a body turning faster than its limit allows.
        btRigidBody& rigid = *b->rigid;
        const bool simulated = !b->kinematic && (b->wasAwake || rigid.isActive());
        if (b->kinematic) {
            b->contactVelocity = FromBt(rigid.getLinearVelocity());
        } else if (simulated) {  // a body asleep before and after the step has no velocity to limit
            const float limit = std::max(b->maxAngularVelocity, 0.0f);
            const btVector3 w = rigid.getAngularVelocity();
            if (w.length2() > limit * limit) rigid.setAngularVelocity(w * (limit / w.length()));
        }
        if (simulated) PlaceFollowers(*b);
        if (!simulated && !(b->kinematic && b->movedByScript)) continue;
        b->movedByScript = false;
        Transform* t = b->transform;
        t->SetPositionAndRotation(b->ObjectPosition(), b->ObjectRotation());
        b->poseVersion = ChainVersion(t, nullptr);
    }
    // The poses written are Bullet's own; only a body below another one has a parent that moved under it.
    if (nothingElseMoved && !nestedBodies_) mirroredChanges_ = Transform::mirroredChangeCount();
}

void PhysicsWorld::Step(float dt) {
    if (stepping_ || !(dt > 0.0f)) return;
    stepping_ = true;
    const bool prepared = SyncTransforms(constantForces_.empty() && wheels_.empty() ? dt : 0.0f);
    ApplyConstantForces();
    SimulateWheels(dt);
    if (!prepared)
        for (auto& b : bodies_) PrepareForStep(*b, dt);

    world_->stepSimulation(dt, 0, dt);

    WriteBack();
    GatherContacts();
    reporter_.Report(touches_, sides_, points_);
    stepping_ = false;
}

}  // namespace engine
