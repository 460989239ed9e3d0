#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeRaycaster.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

PhysicsWorld* gWorld = nullptr;

// The world goes with the statics; components still holding slots are told first (none should: scenes are
// unloaded before the statics are reset).
const bool kResetRegistered = Statics::Register([] {
    delete gWorld;
    gWorld = nullptr;
});

// What a Bullet collision object stands for, in its user index.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// Bullet keeps contact points a little before surfaces meet; these are the gaps that count as touching.
constexpr float kCollisionContactGap = 0.01f;
constexpr float kTriggerContactGap = 0.0f;

// Bodies resting below these speeds for two seconds go to sleep (Bullet's defaults are for metres-sized
// games that do not mind a slow car falling asleep).
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

int SafeLayer(int layer) {
    return layer >= 0 && layer < 32 ? layer : 0;
}

int LayerOf(const Collider& c) {
    return SafeLayer(c.gameObject()->layer);
}

bool LayersCollide(int a, int b) {
    return !Physics::GetIgnoreLayerCollision(a, b);
}

// A fingerprint of the poses of a transform and its parents up to (not including) `stop`: it changes when any
// of them moves and when the chain itself changes (a new parent).
unsigned long long ChainVersion(const Transform* t, const Transform* stop) {
    unsigned long long h = 0x9E3779B97F4A7C15ull;
    for (; t && t != stop; t = t->parent()) {
        h ^= reinterpret_cast<std::uintptr_t>(t) + t->version() * 0xff51afd7ed558ccdull + (h << 6) + (h >> 2);
        h *= 0xc4ceb9fe1a85ec53ull;
    }
    return h;
}

// What a collision object is, for the pair rules.
struct Side {
    BodySlot* body = nullptr;              // the body it moves with, if any
    const ColliderSlot* single = nullptr;  // the one collider it stands for (null for a compound of several)
    bool collider = false;                 // a standalone collider object (static or trigger)
    bool trigger = false;
    bool dynamicSolid = false;  // a non-kinematic body's own shape
};

Side Describe(const btCollisionObject* o) {
    Side s;
    if (o->getUserIndex() == kBodyObject) {
        s.body = static_cast<BodySlot*>(o->getUserPointer());
        if (s.body) {
            s.dynamicSolid = !s.body->kinematic;
            if (!o->getCollisionShape()->isCompound() && s.body->children.size() == 1)
                s.single = s.body->children.front();
        }
    } else if (o->getUserIndex() == kColliderObject) {
        const auto* slot = static_cast<const ColliderSlot*>(o->getUserPointer());
        if (slot) {
            s.collider = true;
            s.single = slot;
            s.body = slot->owner;
            s.trigger = slot->trigger;
        }
    }
    return s;
}

// The contact rules game code relies on: triggers need a body on one side (kinematic counts),
// solid contacts need a simulated body on one side, a body never touches itself.
bool ObjectsMayTouch(const btCollisionObject* x, const btCollisionObject* y) {
    const Side a = Describe(x);
    const Side b = Describe(y);
    if (!a.body && !a.collider) return false;
    if (!b.body && !b.collider) return false;
    if (a.body && a.body == b.body) return false;
    if ((a.body && !a.body->detectCollisions) || (b.body && !b.body->detectCollisions)) return false;
    if (a.trigger || b.trigger) {
        if (!a.body && !b.body) return false;
    } else if (!a.dynamicSolid && !b.dynamicSolid) {
        return false;
    }
    // Compounds of several colliders are filtered child by child (below).
    if (a.single && b.single && !LayersCollide(a.single->layer, b.single->layer)) return false;
    return true;
}

// Bullet asks this for every child of a compound against the other side: the layers of the two colliders.
bool ChildShapesMayTouch(const btCollisionShape* x, const btCollisionShape* y) {
    const auto* a = static_cast<const ColliderSlot*>(x->getUserPointer());
    const auto* b = static_cast<const ColliderSlot*>(y->getUserPointer());
    if (!a || !b) return true;
    return LayersCollide(a->layer, b->layer);
}

// The collider a contact or hit on an object belongs to; `child` is the compound child index, if any.
ColliderSlot* ResolveSlot(const btCollisionObject* o, int child) {
    if (o->getUserIndex() == kColliderObject) return static_cast<ColliderSlot*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    const auto* body = static_cast<const BodySlot*>(o->getUserPointer());
    if (!body || body->children.empty()) return nullptr;
    if (child >= 0 && child < static_cast<int>(body->children.size()))
        return body->children[static_cast<std::size_t>(child)];
    return body->children.size() == 1 ? body->children.front() : nullptr;
}

bool BelongsTo(const btCollisionObject* o, const BodySlot* body) {
    if (!body) return false;
    const Side s = Describe(o);
    return s.body == body;
}

btTransform Offset(const Vector3& position, const Quaternion& rotation) {
    return ToBt(position, rotation);
}

void HookFixedStep() {
    static const bool hooked = [] {
        Engine::Get().fixedStep.Add([] {
            if (gWorld) gWorld->Step(Time::fixedDeltaTime);
        });
        return true;
    }();
    (void)hooked;
}

}  // namespace

struct PhysicsWorld::PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return ObjectsMayTouch(static_cast<const btCollisionObject*>(p0->m_clientObject),
                               static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

// ---------------------------------------------------------------- life

PhysicsWorld& PhysicsWorld::Get() {
    if (!gWorld) gWorld = new PhysicsWorld;
    return *gWorld;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return gWorld;
}

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      filter_(std::make_unique<PairFilter>()) {
    HookFixedStep();
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static colliders sleep and only their moves update their boxes, so a step does not revisit the level.
    world_->setForceUpdateAllAabbs(false);
    gCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
    SyncGravity();
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& slot : colliders_) {
        if (slot->object) world_->removeCollisionObject(slot->object.get());
        if (IsAlive(slot->collider)) slot->collider->slot_ = nullptr;
    }
    for (auto& body : bodies_) {
        world_->removeRigidBody(body->rigid.get());
        if (IsAlive(body->body)) body->body->slot_ = nullptr;
    }
    // Shapes go after the bodies that use them.
    bodies_.clear();
    colliders_.clear();
}

Collider* PhysicsWorld::ColliderBySerial(unsigned serial) {
    if (!gWorld || serial == 0) return nullptr;
    // Slots are kept in registration order, which is serial order.
    const auto& slots = gWorld->colliders_;
    auto it =
        std::lower_bound(slots.begin(), slots.end(), serial,
                         [](const std::unique_ptr<ColliderSlot>& s, unsigned v) { return s->serial < v; });
    return it != slots.end() && (*it)->serial == serial ? (*it)->collider : nullptr;
}

BodySlot* PhysicsWorld::SlotOf(const Rigidbody* body) {
    return body ? body->slot_ : nullptr;
}

ColliderSlot* PhysicsWorld::Find(const Collider* collider) const {
    return collider ? collider->slot_ : nullptr;
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::AddCollider(Collider* collider) {
    if (!collider || collider->slot_) return;
    auto slot = std::make_unique<ColliderSlot>(collider, nextSerial_++);
    collider->slot_ = slot.get();
    colliders_.push_back(std::move(slot));
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    ColliderSlot* slot = Find(collider);
    if (!slot) return;
    Detach(*slot);
    collider->slot_ = nullptr;
    std::erase_if(colliders_, [slot](const auto& s) { return s.get() == slot; });
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (!body || body->slot_) return;
    auto slot = std::make_unique<BodySlot>(body);
    slot->compound = std::make_unique<btCompoundShape>();
    slot->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, slot->empty.get(), btVector3(1, 1, 1));
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    slot->rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *slot->rigid;
    rigid.setUserIndex(kBodyObject);
    rigid.setUserPointer(slot.get());
    // Gravity is set per body, so that useGravity and Physics::gravity are both honoured.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kSleepLinear, kSleepAngular);
    rigid.setDamping(0.0f, 0.0f);
    Transform* t = body->transform();
    slot->SetObjectPose(t->position(), t->rotation(), true);
    slot->poseVersion = ChainVersion(t, nullptr);
    slot->scale = t->lossyScale();
    rigid.setLinearVelocity(ToBt(body->velocity_));
    rigid.setAngularVelocity(ToBt(body->angularVelocity_));
    world_->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body->slot_ = slot.get();
    bodies_.push_back(std::move(slot));
    topologyDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    BodySlot* slot = SlotOf(body);
    if (!slot) return;
    body->velocity_ = slot->LinearVelocity();
    body->angularVelocity_ = slot->AngularVelocity();
    const auto members = slot->children;
    const auto followers = slot->followers;
    for (ColliderSlot* c : members) Detach(*c);
    for (ColliderSlot* c : followers) Detach(*c);
    world_->removeRigidBody(slot->rigid.get());
    body->slot_ = nullptr;
    std::erase_if(bodies_, [slot](const auto& b) { return b.get() == slot; });
    topologyDirty_ = true;
}

void PhysicsWorld::AddConstantForce(ConstantForce* force) {
    if (std::find(constantForces_.begin(), constantForces_.end(), force) == constantForces_.end())
        constantForces_.push_back(force);
}

void PhysicsWorld::RemoveConstantForce(ConstantForce* force) {
    std::erase(constantForces_, force);
}

void PhysicsWorld::AddWheel(WheelCollider* wheel) {
    if (std::find(wheels_.begin(), wheels_.end(), wheel) == wheels_.end()) wheels_.push_back(wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider* wheel) {
    std::erase(wheels_, wheel);
}

// ---------------------------------------------------------------- attaching colliders

void PhysicsWorld::Attach(ColliderSlot& slot, BodySlot* owner) {
    Collider& c = *slot.collider;
    const Collider::Placed placed = c.placed();
    slot.geometry = c.geometry();
    slot.trigger = c.isTrigger;
    slot.layer = LayerOf(c);
    slot.scale = slot.transform->lossyScale();
    slot.BuildShape(placed);
    slot.owner = owner;
    Transform* ownerTransform = owner ? owner->transform : nullptr;
    if (owner) {
        const Quaternion inverse = Quaternion::Inverse(ownerTransform->rotation());
        slot.relativePosition = inverse * (placed.center - ownerTransform->position());
        slot.relativeRotation = (inverse * placed.rotation).normalized();
    } else {
        slot.relativePosition = placed.center;
        slot.relativeRotation = placed.rotation.normalized();
    }
    slot.chainVersion = ChainVersion(slot.transform, ownerTransform);

    if (owner && !slot.trigger) {
        owner->children.push_back(&slot);
        owner->rebuild = true;
    } else {
        slot.object = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *slot.object;
        o.setCollisionShape(slot.shape.get());
        o.setUserIndex(kColliderObject);
        o.setUserPointer(&slot);
        int flags = owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        if (slot.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o.setCollisionFlags(flags);
        if (owner) {
            // Moves with its body: always awake, so that a resting static neighbour is still tested.
            o.forceActivationState(DISABLE_DEACTIVATION);
            owner->followers.push_back(&slot);
            o.setWorldTransform(Offset(owner->ObjectPosition(), owner->ObjectRotation()) *
                                Offset(slot.relativePosition, slot.relativeRotation));
        } else {
            o.forceActivationState(ISLAND_SLEEPING);
            o.setWorldTransform(Offset(slot.relativePosition, slot.relativeRotation));
        }
        world_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        if (!owner) WakeBodiesAround(o);
    }
    slot.attached = true;
}

void PhysicsWorld::Detach(ColliderSlot& slot) {
    if (slot.attached) {
        if (slot.object) {
            if (!slot.owner) WakeBodiesAround(*slot.object);
            world_->removeCollisionObject(slot.object.get());
            slot.object.reset();
        } else if (slot.owner) {
            // The compound must not keep a shape that is about to go; indices are set again at the rebuild.
            slot.owner->compound->removeChildShape(slot.shape.get());
            if (slot.owner->rigid->getCollisionShape() == slot.shape.get()) {
                slot.owner->rigid->setCollisionShape(slot.owner->empty.get());
                slot.owner->readd = true;
            }
            std::erase(slot.owner->children, &slot);
            slot.owner->rebuild = true;
            slot.owner->WakeUp();
        }
        if (slot.owner) std::erase(slot.owner->followers, &slot);
    }
    slot.owner = nullptr;
    slot.attached = false;
    slot.shape.reset();
    slot.chainVersion = ~0ull;
}

void PhysicsWorld::WakeBodiesAround(const btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    for (auto& body : bodies_) {
        if (body->kinematic || body->rigid->isActive()) continue;
        btVector3 blo, bhi;
        body->rigid->getAabb(blo, bhi);
        if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) body->rigid->activate(true);
    }
}

void PhysicsWorld::ReaddObject(ColliderSlot& slot) {
    if (!slot.object) return;
    world_->removeCollisionObject(slot.object.get());
    world_->addCollisionObject(slot.object.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::Rebuild(BodySlot& b) {
    btCompoundShape& compound = *b.compound;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // The object's pose now and before this step's move, which the new centre of mass must not change.
    btRigidBody& rigid = *b.rigid;
    const btTransform fromCentre(btQuaternion::getIdentity(), ToBt(-b.centerOfMass));
    const btTransform objectNow = rigid.getWorldTransform() * fromCentre;
    const btTransform objectBefore = rigid.getInterpolationWorldTransform() * fromCentre;

    if (b.customCenterOfMass) {
        b.centerOfMass = b.customCenter;
    } else {
        // The centre of the solid colliders' volumes, as a uniform density would put it.
        Vector3 sum;
        float volume = 0.0f;
        for (const ColliderSlot* c : b.children) {
            const float v = c->Volume();
            sum += c->relativePosition * v;
            volume += v;
        }
        b.centerOfMass = volume > 0.0f ? sum / volume : Vector3::zero();
    }
    // One collider centred on the centre of mass and not turned against the body is the body's shape itself:
    // Bullet then pairs it with its direct algorithms instead of going through a compound.
    const bool direct = b.children.size() == 1 &&
                        b.children.front()->relativeRotation == Quaternion::identity() &&
                        (b.children.front()->relativePosition - b.centerOfMass).sqrMagnitude() < 1e-12f;
    btCollisionShape* wanted = b.empty.get();
    if (direct) {
        wanted = b.children.front()->shape.get();
    } else if (!b.children.empty()) {
        for (ColliderSlot* c : b.children)
            compound.addChildShape(Offset(c->relativePosition - b.centerOfMass, c->relativeRotation),
                                   c->shape.get());
        wanted = b.compound.get();
    }
    if (rigid.getCollisionShape() != wanted) {
        rigid.setCollisionShape(wanted);
        b.readd = true;
    }
    UpdateMass(b);
    const btTransform toCentre(btQuaternion::getIdentity(), ToBt(b.centerOfMass));
    rigid.setWorldTransform(objectNow * toCentre);
    rigid.setInterpolationWorldTransform(objectBefore * toCentre);
    rigid.activate(true);
    b.rebuild = false;
    world_->updateSingleAabb(&rigid);
}

void PhysicsWorld::UpdateMass(BodySlot& b) {
    btRigidBody& rigid = *b.rigid;
    if (b.kinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        // Bullet marks a massless body static; a kinematic one must stay among the moving bodies.
        rigid.setCollisionFlags((rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        btVector3 inertia(1, 1, 1);
        const btCollisionShape* shape = rigid.getCollisionShape();
        if (b.children.empty() || !shape || shape == b.empty.get())
            inertia *= b.mass / 6.0f;  // a unit cube's
        else
            shape->calculateLocalInertia(b.mass, inertia);
        rigid.setMassProps(b.mass, inertia);
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    rigid.updateInertiaTensor();
    rigid.setGravity(b.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
}

void PhysicsWorld::Readd(BodySlot& b) {
    btRigidBody& rigid = *b.rigid;
    world_->removeRigidBody(&rigid);
    world_->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (b.kinematic)
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    else if (rigid.getActivationState() == DISABLE_DEACTIVATION)
        rigid.forceActivationState(ACTIVE_TAG);
    for (ColliderSlot* f : b.followers) ReaddObject(*f);
    b.readd = false;
}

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

    const float mass = std::isfinite(rb.mass) ? std::max(rb.mass, 1e-7f) : 1.0f;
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

void PhysicsWorld::SyncBodyPose(BodySlot& b) {
    Transform* t = b.transform;
    const unsigned long long version = ChainVersion(t, nullptr);
    if (version != b.poseVersion) {
        // Game code moved the object (or a parent): the body jumps there and keeps its velocity.
        b.poseVersion = version;
        const Vector3 scale = t->lossyScale();
        if (scale != b.scale) {
            b.scale = scale;
            b.scaleChanged = true;
        }
        b.SetObjectPose(t->position(), t->rotation(), true);
        world_->updateSingleAabb(b.rigid.get());
    }
    if (b.hasMovePosition || b.hasMoveRotation) {
        const Vector3 position = b.hasMovePosition ? b.movePosition : b.ObjectPosition();
        const Quaternion rotation = b.hasMoveRotation ? b.moveRotation : b.ObjectRotation();
        b.hasMovePosition = b.hasMoveRotation = false;
        // A kinematic body sweeps there, so Bullet gives it the speed of the move for the contacts it makes.
        b.SetObjectPose(position, rotation, !b.kinematic);
        b.movedByScript = true;
        world_->updateSingleAabb(b.rigid.get());
    }
}

void PhysicsWorld::PlaceFollowers(BodySlot& b) {
    if (b.followers.empty()) return;
    const btTransform object = Offset(b.ObjectPosition(), b.ObjectRotation());
    for (ColliderSlot* f : b.followers) {
        f->object->setWorldTransform(object * Offset(f->relativePosition, f->relativeRotation));
        world_->updateSingleAabb(f->object.get());
    }
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::SyncCollider(ColliderSlot& slot) {
    Collider& c = *slot.collider;
    Transform* t = slot.transform;
    BodySlot* owner = slot.owner;
    const Transform* stop = owner ? owner->transform : nullptr;
    unsigned long long version = ChainVersion(t, stop);
    const bool moved = version != slot.chainVersion;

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
        if (slot.object)
            ReaddObject(slot);
        else if (owner)
            owner->readd = true;  // a body's own shape is filtered by its layer when its pairs are made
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

void PhysicsWorld::SyncTransforms() {
    SyncGravity();
    const int revision = Physics::collisionMatrixRevision();
    const bool refilter = revision != matrixRevision_;
    matrixRevision_ = revision;

    for (auto& b : bodies_) {
        SyncBodySettings(*b);
        SyncBodyPose(*b);
    }
    // Indexing, not iterators: attaching never adds or removes slots, but keep the loop plain.
    for (std::size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    topologyDirty_ = false;
    for (auto& b : bodies_) {
        b->scaleChanged = false;
        if (b->rebuild) Rebuild(*b);
        if (b->readd || refilter) Readd(*b);
        PlaceFollowers(*b);
    }
    if (refilter)
        for (auto& c : colliders_)
            if (c->object && !c->owner) ReaddObject(*c);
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
    struct Mount {
        WheelCollider* wheel;
        BodySlot* body;
    };
    std::vector<Mount> mounts;
    mounts.reserve(wheels_.size());
    for (WheelCollider* w : wheels_) {
        Rigidbody* rb = w->attachedRigidbody();
        mounts.push_back({w, rb ? rb->slot_ : nullptr});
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

void PhysicsWorld::WriteBack() {
    for (auto& b : bodies_) {
        const bool simulated = !b->kinematic && (b->wasAwake || b->rigid->isActive());
        if (!simulated && !(b->kinematic && b->movedByScript)) continue;
        b->movedByScript = false;
        Transform* t = b->transform;
        t->SetPositionAndRotation(b->ObjectPosition(), b->ObjectRotation());
        b->poseVersion = ChainVersion(t, nullptr);
    }
}

bool PhysicsWorld::Listens(ColliderSlot& slot) {
    // Worked out once per step: a behaviour added by a callback hears this pair from the next step on.
    if (slot.listenStep != stepCount_) {
        slot.listenStep = stepCount_;
        auto listens = [](const GameObject* go) {
            return go && go->activeInHierarchy() && go->GetComponent<MonoBehaviour>() != nullptr;
        };
        slot.listens = listens(slot.collider->gameObject()) ||
                       (slot.owner && slot.owner->body->gameObject() != slot.collider->gameObject() &&
                        listens(slot.owner->body->gameObject()));
    }
    return slot.listens;
}

void PhysicsWorld::GatherContacts() {
    touches_.clear();
    points_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        ContactReporter::Touch* touch = nullptr;
        ColliderSlot* s0 = nullptr;
        ColliderSlot* s1 = nullptr;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderSlot* c0 = ResolveSlot(o0, pt.m_index0);
            ColliderSlot* c1 = ResolveSlot(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            // A solid contact the solver pushed on counts even while still apart: it stopped the body this
            // step, before the surfaces met.
            if (trigger ? pt.getDistance() > kTriggerContactGap
                        : pt.getDistance() > kCollisionContactGap && pt.getAppliedImpulse() <= 0.0f)
                continue;
            const bool swapped = c0->collider->GetInstanceID() > c1->collider->GetInstanceID();
            if (!touch || c0 != s0 || c1 != s1) {
                s0 = c0;
                s1 = c1;
                ColliderSlot* a = swapped ? c1 : c0;
                ColliderSlot* b = swapped ? c0 : c1;
                ContactReporter::Touch t;
                t.key = ContactReporter::KeyOf(a->collider, b->collider);
                t.serialA = a->serial;
                t.serialB = b->serial;
                t.trigger = trigger;
                t.listened = Listens(*a) || Listens(*b);
                t.a = a->collider;
                t.b = b->collider;
                t.bodyA = a->owner ? a->owner->body : nullptr;
                t.bodyB = b->owner ? b->owner->body : nullptr;
                t.velocityA = a->owner ? a->owner->contactVelocity : Vector3::zero();
                t.velocityB = b->owner ? b->owner->contactVelocity : Vector3::zero();
                t.firstPoint = static_cast<std::uint32_t>(points_.size());
                touches_.push_back(t);
                touch = &touches_.back();
            }
            if (trigger) continue;  // triggers carry no contact points
            const btVector3 normal = swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            points_.push_back({FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                               FromBt(normal), pt.getDistance(), pt.getAppliedImpulse()});
            ++touch->pointCount;
        }
    }
}

void PhysicsWorld::Step(float dt) {
    if (stepping_ || !(dt > 0.0f)) return;
    stepping_ = true;
    SyncTransforms();
    ApplyConstantForces();
    SimulateWheels(dt);
    for (auto& b : bodies_) {
        btRigidBody& rigid = *b->rigid;
        b->wasAwake = rigid.isActive();
        if (b->kinematic) continue;
        // Damping as a share of the velocity per step, so that a drag of 1 / step stops a body dead.
        const Rigidbody& rb = *b->body;
        const float linear = std::clamp(1.0f - std::max(rb.drag, 0.0f) * dt, 0.0f, 1.0f);
        const float angular = std::clamp(1.0f - std::max(rb.angularDrag, 0.0f) * dt, 0.0f, 1.0f);
        if (linear < 1.0f) rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
        if (angular < 1.0f) rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
        b->contactVelocity = FromBt(rigid.getLinearVelocity());
    }

    world_->stepSimulation(dt, 0, dt);

    for (auto& b : bodies_) {
        btRigidBody& rigid = *b->rigid;
        if (b->kinematic) {
            b->contactVelocity = FromBt(rigid.getLinearVelocity());
            continue;
        }
        const float limit = std::max(b->body->maxAngularVelocity, 0.0f);
        const btVector3 w = rigid.getAngularVelocity();
        if (w.length2() > limit * limit) rigid.setAngularVelocity(w * (limit / w.length()));
    }
    WriteBack();
    for (auto& b : bodies_) PlaceFollowers(*b);
    ++stepCount_;
    GatherContacts();
    reporter_.Report(touches_, points_);
    stepping_ = false;
}

// ---------------------------------------------------------------- queries

namespace {

// The objects whose boxes the ray crosses; the exact test follows per shape.
struct RayCandidates : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*> objects;

    RayCandidates(const btVector3& from, const btVector3& to) {
        const btVector3 d = (to - from).normalized();
        for (int i = 0; i < 3; ++i) m_rayDirectionInverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
        for (int i = 0; i < 3; ++i) m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        m_lambda_max = d.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// How far the ray may go before it leaves every object of the world (and whether it meets the world at all),
// so that an endless ray stays short enough for precise hit distances.
bool ClipToWorld(btBroadphaseInterface& broadphase, const Vector3& origin, const Vector3& direction,
                 float& length) {
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    if (lo.x() > hi.x()) return false;
    lo -= btVector3(1, 1, 1);
    hi += btVector3(1, 1, 1);
    float enter = 0.0f;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    length = leave;
    return true;
}

}  // namespace

void PhysicsWorld::RayTest(const RayQuery& query, bool nearestOnly, std::vector<RaycastHit>& hits) {
    if (query.direction.sqrMagnitude() < 0.5f || !(query.maxDistance > 0.0f) || colliders_.empty()) return;
    if (query.sync) SyncTransforms();
    float length = query.maxDistance;
    if (!ClipToWorld(*broadphase_, query.origin, query.direction, length) || !(length > 0.0f)) return;
    const btVector3 from = ToBt(query.origin);
    const btVector3 direction = ToBt(query.direction);
    RayCandidates candidates(from, from + direction * length);
    broadphase_->rayTest(from, from + direction * length, candidates);

    auto accepts = [&](const ColliderSlot* s) {
        if (!s || !s->attached) return false;
        if (s->trigger && !query.hitTriggers) return false;
        return (static_cast<unsigned>(query.layerMask) & (1u << s->layer)) != 0;
    };
    auto test = [&](const ColliderSlot* slot, const btCollisionShape& shape, const btTransform& pose) {
        if (!accepts(slot)) return;
        float distance;
        btVector3 normal;
        if (!ShapeRaycaster::Cast(shape, pose, from, direction, length, distance, normal)) return;
        if (nearestOnly && !hits.empty() && distance >= hits.front().distance) return;
        RaycastHit hit;
        hit.distance = distance;
        hit.point = query.origin + query.direction * distance;
        hit.normal = FromBt(normal);
        hit.SetCollider(slot->collider);
        if (nearestOnly) hits.clear();
        hits.push_back(hit);
    };
    for (const btCollisionObject* o : candidates.objects) {
        if (BelongsTo(o, query.ignoreBody)) continue;
        if (o->getUserIndex() == kColliderObject) {
            const auto* slot = static_cast<const ColliderSlot*>(o->getUserPointer());
            test(slot, *o->getCollisionShape(), o->getWorldTransform());
        } else if (o->getUserIndex() == kBodyObject && !o->getCollisionShape()->isCompound()) {
            const auto* body = static_cast<const BodySlot*>(o->getUserPointer());
            if (body->children.size() == 1)
                test(body->children.front(), *o->getCollisionShape(), o->getWorldTransform());
        } else if (o->getUserIndex() == kBodyObject) {
            const auto* compound = static_cast<const btCompoundShape*>(o->getCollisionShape());
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                const btCollisionShape* child = compound->getChildShape(i);
                test(static_cast<const ColliderSlot*>(child->getUserPointer()), *child,
                     o->getWorldTransform() * compound->getChildTransform(i));
            }
        }
    }
}

bool PhysicsWorld::Raycast(const RayQuery& query, RaycastHit* hit) {
    std::vector<RaycastHit> hits;
    RayTest(query, true, hits);
    if (hits.empty()) return false;
    if (hit) *hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const RayQuery& query) {
    std::vector<RaycastHit> hits;
    RayTest(query, false, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

namespace {

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    int layerMask;
    bool hitTriggers;
    std::vector<ColliderSlot*> found;

    OverlapCollector(const btCollisionObject* p, int mask, bool triggers)
        : probe(p), layerMask(mask), hitTriggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o->getUserIndex() == kColliderObject || o->getUserIndex() == kBodyObject;
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 1e-4f) return 0.0f;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
        auto* slot = static_cast<ColliderSlot*>(other->getCollisionShape()->getUserPointer());
        if (!slot || !slot->attached) return 0.0f;
        if (slot->trigger && !hitTriggers) return 0.0f;
        if ((static_cast<unsigned>(layerMask) & (1u << slot->layer)) == 0) return 0.0f;
        if (std::find(found.begin(), found.end(), slot) == found.end()) found.push_back(slot);
        return 0.0f;
    }
};

}  // namespace

std::vector<Collider*> PhysicsWorld::Overlap(const Collider::Placed& shape, int layerMask, bool hitTriggers) {
    std::vector<Collider*> result;
    if (colliders_.empty()) return result;
    SyncTransforms();
    ColliderSlot probeShape(nullptr, 0);
    probeShape.BuildShape(shape);
    probeShape.shape->setUserPointer(nullptr);
    btCollisionObject probe;
    probe.setCollisionShape(probeShape.shape.get());
    probe.setWorldTransform(Offset(shape.center, shape.rotation.normalized()));
    OverlapCollector collector(&probe, layerMask, hitTriggers);
    world_->contactTest(&probe, collector);
    // Registration order, so that the answer does not depend on Bullet's internal order.
    for (const auto& slot : colliders_)
        if (std::find(collector.found.begin(), collector.found.end(), slot.get()) != collector.found.end())
            result.push_back(slot->collider);
    return result;
}

}  // namespace engine
