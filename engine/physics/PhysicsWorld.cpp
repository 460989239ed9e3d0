#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_world;

namespace {

PhysicsWorld* gWorld = nullptr;

// The world goes with the statics; components still holding slots are told first (none should: scenes are
// unloaded before the statics are reset).
const bool kResetRegistered = Statics::Register([] {
    delete gWorld;
    gWorld = nullptr;
});

// Bodies resting below these speeds for two seconds go to sleep (Bullet's defaults are for metres-sized
// games that do not mind a slow car falling asleep).
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

bool LayersCollide(int a, int b) {
    return !Physics::GetIgnoreLayerCollision(a, b);
}

// The contact rules game code relies on, read from the two objects' pair records (every object gets its
// record before it enters the world): triggers need a body on one side (kinematic counts), solid contacts
// need a simulated body on one side, a body never touches itself.
bool RecordsMayTouch(const btCollisionObject* x, const btCollisionObject* y) {
    using namespace pair_record;
    const int a = x->getUserIndex2();
    const int b = y->getUserIndex2();
    if (!(a & (kBody | kCollider)) || !(b & (kBody | kCollider))) return false;
    if ((a & kBody) && (b & kBody) && x->getUserIndex3() == y->getUserIndex3()) return false;
    if (!(a & kDetects) || !(b & kDetects)) return false;
    if ((a | b) & kTrigger) {
        if (!((a | b) & kBody)) return false;
    } else if (!((a | b) & kDynamicSolid)) {
        return false;
    }
    if ((a & kSingle) && (b & kSingle) && !LayersCollide(a >> kLayerShift, b >> kLayerShift)) return false;
    return true;
}

// Bullet asks this for every child of a compound against the other side: the layers of the two colliders.
bool ChildShapesMayTouch(const btCollisionShape* x, const btCollisionShape* y) {
    const auto* a = static_cast<const ColliderSlot*>(x->getUserPointer());
    const auto* b = static_cast<const ColliderSlot*>(y->getUserPointer());
    if (!a || !b) return true;
    return LayersCollide(a->layer, b->layer);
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
        const auto* x = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* y = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return HasPairRecord(*x) && HasPairRecord(*y) && RecordsMayTouch(x, y);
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

bool PhysicsWorld::PairRecordsAgree() {
    if (!gWorld) return true;
    auto agrees = [](const btCollisionObject& o) {
        btCollisionObject fresh;
        fresh.setUserIndex(o.getUserIndex());
        fresh.setUserPointer(o.getUserPointer());
        fresh.setCollisionShape(const_cast<btCollisionShape*>(o.getCollisionShape()));
        StorePairRecord(fresh);
        return fresh.getUserIndex2() == o.getUserIndex2() && fresh.getUserIndex3() == o.getUserIndex3();
    };
    for (const auto& b : gWorld->bodies_)
        if (!agrees(*b->rigid)) return false;
    for (const auto& c : gWorld->colliders_)
        if (c->object && !agrees(*c->object)) return false;
    return true;
}

Collider* PhysicsWorld::ColliderBySerial(unsigned serial) {
    if (!gWorld || serial == 0) return nullptr;
    // Slots are kept in registration order, which is serial order.
    const auto& slots = gWorld->colliders_;
    auto it = std::lower_bound(slots.begin(), slots.end(), serial,
                               [](const auto& s, unsigned v) { return s->serial < v; });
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
    auto slot = colliderSlots_.Make(collider, nextSerial_++);
    membersChanged_ = true;
    collider->slot_ = slot.get();
    colliders_.push_back(std::move(slot));
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    ColliderSlot* slot = Find(collider);
    if (!slot) return;
    Detach(*slot);
    membersChanged_ = true;
    collider->slot_ = nullptr;
    std::erase_if(colliders_, [slot](const auto& s) { return s.get() == slot; });
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    if (!body || body->slot_) return;
    auto slot = bodySlots_.Make(body);
    slot->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, slot->empty.get(), btVector3(1, 1, 1));
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    slot->rigid = rigidBodies_.Make(info);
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
    t->MarkMirrored();  // its moves (and its parents') are what the sync looks for
    slot->scale = t->lossyScale();
    rigid.setLinearVelocity(ToBt(body->velocity_));
    rigid.setAngularVelocity(ToBt(body->angularVelocity_));
    slot->tag = static_cast<int>(nextBodyTag_++ % 0x7fffffffu) + 1;
    StorePairRecord(rigid);
    world_->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ++bodyChanges_;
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
    ++bodyChanges_;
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
    mounts_.clear();
}

void PhysicsWorld::RemoveWheel(WheelCollider* wheel) {
    std::erase(wheels_, wheel);
    mounts_.clear();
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
    slot.listenRevision = 0;  // who listens depends on the owner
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
    slot.transform->MarkMirrored();

    if (owner && !slot.trigger) {
        owner->children.push_back(&slot);
        owner->single = owner->children.size() == 1 ? owner->children.front() : nullptr;
        owner->rebuild = true;
        StorePairRecord(*owner->rigid);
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
        StorePairRecord(o);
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
            if (slot.owner->compound) slot.owner->compound->removeChildShape(slot.shape.get());
            if (slot.owner->rigid->getCollisionShape() == slot.shape.get()) {
                slot.owner->rigid->setCollisionShape(slot.owner->empty.get());
                slot.owner->readd = true;
            }
            std::erase(slot.owner->children, &slot);
            slot.owner->single = slot.owner->children.size() == 1 ? slot.owner->children.front() : nullptr;
            slot.owner->rebuild = true;
            slot.owner->WakeUp();
            StorePairRecord(*slot.owner->rigid);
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
    StorePairRecord(*slot.object);
    world_->addCollisionObject(slot.object.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::Rebuild(BodySlot& b) {
    if (btCompoundShape* compound = b.compound.get())
        while (compound->getNumChildShapes() > 0)
            compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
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
        // Made the first time a body needs one: most bodies are one collider and never do.
        if (!b.compound) b.compound = std::make_unique<btCompoundShape>();
        for (ColliderSlot* c : b.children)
            b.compound->addChildShape(Offset(c->relativePosition - b.centerOfMass, c->relativeRotation),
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
    StorePairRecord(rigid);
    world_->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (b.kinematic)
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    else if (rigid.getActivationState() == DISABLE_DEACTIVATION)
        rigid.forceActivationState(ACTIVE_TAG);
    for (ColliderSlot* f : b.followers) ReaddObject(*f);
    b.readd = false;
}

}  // namespace engine
