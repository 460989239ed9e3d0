// PhysicsWorld: gathering a step's contacts for the reporter.

#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>

#include "engine/ComponentIndex.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_world;

namespace {

// Bullet keeps contact points a little before surfaces meet; these are the gaps that count as touching.
constexpr float kCollisionContactGap = 0.01f;
constexpr float kTriggerContactGap = 0.0f;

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

// The collider an object stands for when it stands for one only (a compound of several names a collider per
// contact point).
ColliderSlot* SingleSlot(const btCollisionObject* o) {
    if (o->getUserIndex() == kColliderObject) return static_cast<ColliderSlot*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    const auto* body = static_cast<const BodySlot*>(o->getUserPointer());
    return body ? body->single : nullptr;
}

// The velocity a body's contacts report: as the step found it (a body that slept into the step had none).
Vector3 ContactVelocity(const BodySlot* body) {
    return body && (body->kinematic || body->wasAwake) ? body->contactVelocity : Vector3::zero();
}

// Whether a manifold point makes its pair touch. A solid contact the solver pushed on counts even while still
// apart: it stopped the body this step, before the surfaces met.
bool Counts(const btManifoldPoint& pt, bool trigger) {
    return trigger ? pt.getDistance() <= kTriggerContactGap
                   : pt.getDistance() <= kCollisionContactGap || pt.getAppliedImpulse() > 0.0f;
}

// A side that cannot have moved since the last step: static, or a body asleep before and after this step
// (anything that moves or changes a body or a static collider wakes the bodies concerned).
bool Dormant(const ColliderSlot& slot) {
    const BodySlot* body = slot.owner;
    return !body || (!body->kinematic && !body->wasAwake && !body->rigid->isActive());
}

}  // namespace

bool PhysicsWorld::Listens(ColliderSlot& slot) {
    // Kept until components or activity change anywhere: a behaviour added by a callback hears this pair
    // from the next step on.
    const std::uint64_t revision = ComponentIndex::revision();
    if (slot.listenRevision != revision) {
        slot.listenRevision = revision;
        auto listens = [](const GameObject* go) {
            return go && go->activeInHierarchy() && go->GetComponent<MonoBehaviour>() != nullptr;
        };
        slot.listens = listens(slot.collider->gameObject()) ||
                       (slot.owner && slot.owner->body->gameObject() != slot.collider->gameObject() &&
                        listens(slot.owner->body->gameObject()));
    }
    return slot.listens;
}

ContactReporter::Touch& PhysicsWorld::AddTouch(ColliderSlot& a, ColliderSlot& b, bool trigger,
                                               bool listened) {
    ContactReporter::Touch& t = touches_.emplace_back();
    t.key = ContactReporter::KeyOf(a.id, b.id);
    t.serialA = a.serial;
    t.serialB = b.serial;
    t.trigger = trigger;
    t.listened = listened;
    t.firstPoint = static_cast<std::uint32_t>(points_.size());
    t.hint = &b.pairHint;
    // Who touched and how fast is read only for pairs someone hears.
    if (listened) {
        t.sides = static_cast<std::uint32_t>(sides_.size());
        ContactReporter::Sides& who = sides_.emplace_back();
        who.a = a.collider;
        who.b = b.collider;
        who.bodyA = a.owner ? a.owner->body : nullptr;
        who.bodyB = b.owner ? b.owner->body : nullptr;
        who.velocityA = ContactVelocity(a.owner);
        who.velocityB = ContactVelocity(b.owner);
    }
    return t;
}

void PhysicsWorld::GatherPair(const btPersistentManifold& m, ColliderSlot& c0, ColliderSlot& c1) {
    if (&c0 == &c1) return;
    const bool trigger = c0.trigger || c1.trigger;
    const bool swapped = c0.id > c1.id;
    ColliderSlot& a = swapped ? c1 : c0;
    ColliderSlot& b = swapped ? c0 : c1;
    const bool listened = Listens(a) || Listens(b);
    if (!listened && Dormant(a) && Dormant(b)) {
        // Nothing on either side moved in this step, so Bullet left the manifold as it was, and the answer
        // is the one of the last step.
        reporter_.Keep(ContactReporter::KeyOf(a.id, b.id), a.serial, b.serial, trigger, b.pairHint);
        return;
    }
    ContactReporter::Touch* touch = nullptr;
    const int count = m.getNumContacts();
    for (int j = 0; j < count; ++j) {
        const btManifoldPoint& pt = m.getContactPoint(j);
        if (!Counts(pt, trigger)) continue;
        if (!touch) touch = &AddTouch(a, b, trigger, listened);
        // Triggers carry no contact points, and nobody reads those of a pair nobody hears.
        if (trigger || !listened) break;
        AddPoint(pt, swapped, *touch);
    }
}

void PhysicsWorld::AddPoint(const btManifoldPoint& pt, bool swapped, ContactReporter::Touch& touch) {
    const btVector3 normal = swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
    points_.push_back({FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), FromBt(normal),
                       pt.getDistance(), pt.getAppliedImpulse()});
    ++touch.pointCount;
}

void PhysicsWorld::GatherContacts() {
    touches_.clear();
    sides_.clear();
    points_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        // The slots of a manifold's sides are fetched a few manifolds ahead, as the sync does.
        if (i + 4 < manifolds) {
            const btPersistentManifold* next = dispatcher_->getManifoldByIndexInternal(i + 4);
            __builtin_prefetch(next->getBody0()->getUserPointer());
            __builtin_prefetch(next->getBody1()->getUserPointer());
        }
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // Most objects stand for one collider: every point of the manifold is then the same pair.
        ColliderSlot* single0 = SingleSlot(o0);
        ColliderSlot* single1 = SingleSlot(o1);
        if (single0 && single1) {
            GatherPair(*m, *single0, *single1);
            continue;
        }
        ContactReporter::Touch* touch = nullptr;
        ColliderSlot* s0 = nullptr;
        ColliderSlot* s1 = nullptr;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderSlot* c0 = ResolveSlot(o0, pt.m_index0);
            ColliderSlot* c1 = ResolveSlot(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            if (!Counts(pt, trigger)) continue;
            const bool swapped = c0->id > c1->id;
            if (!touch || c0 != s0 || c1 != s1) {
                s0 = c0;
                s1 = c1;
                ColliderSlot* a = swapped ? c1 : c0;
                ColliderSlot* b = swapped ? c0 : c1;
                touch = &AddTouch(*a, *b, trigger, Listens(*a) || Listens(*b));
            }
            if (trigger) continue;  // triggers carry no contact points
            AddPoint(pt, swapped, *touch);
        }
    }
}

}  // namespace engine
