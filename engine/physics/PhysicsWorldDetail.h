#pragma once

// Private to engine/physics: what the parts of PhysicsWorld (membership, stepping, contacts, queries) share
// about the Bullet objects they make.

#include <btBulletDynamicsCommon.h>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderSlot.h"

namespace engine::physics_world {

// What a Bullet collision object stands for, in its user index.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

inline int SafeLayer(int layer) {
    return layer >= 0 && layer < 32 ? layer : 0;
}

inline int LayerOf(const Collider& c) {
    return SafeLayer(c.gameObject()->layer);
}

// A fingerprint of the poses of a transform and its parents up to (not including) `stop`: it changes when any
// of them moves and when the chain itself changes (a new parent).
inline unsigned long long ChainVersion(const Transform* t, const Transform* stop) {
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

inline Side Describe(const btCollisionObject* o) {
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

// The pair rules' view of a collision object (see Describe), packed into its second and third user indices
// whenever the object enters the world or what it stands for changes, so that the broadphase's question for
// every pair it meets reads the two objects only. Bullet starts the second index at -1: no record.
namespace pair_record {
constexpr int kKnown = 1;
constexpr int kBody = 2;
constexpr int kCollider = 4;
constexpr int kTrigger = 8;
constexpr int kDynamicSolid = 16;
constexpr int kDetects = 32;  // no body, or a body that detects collisions
constexpr int kSingle = 64;
constexpr int kLayerShift = 8;
}  // namespace pair_record

inline bool HasPairRecord(const btCollisionObject& o) {
    const int bits = o.getUserIndex2();
    return bits > 0 && (bits & pair_record::kKnown);
}

inline void StorePairRecord(btCollisionObject& o) {
    using namespace pair_record;
    const Side s = Describe(&o);
    int bits = kKnown;
    if (s.body) bits |= kBody;
    if (s.collider) bits |= kCollider;
    if (s.trigger) bits |= kTrigger;
    if (s.dynamicSolid) bits |= kDynamicSolid;
    if (!s.body || s.body->detectCollisions) bits |= kDetects;
    if (s.single) bits |= kSingle | (SafeLayer(s.single->layer) << kLayerShift);
    o.setUserIndex2(bits);
    o.setUserIndex3(s.body ? s.body->tag : 0);
}

inline btTransform Offset(const Vector3& position, const Quaternion& rotation) {
    return ToBt(position, rotation);
}

}  // namespace engine::physics_world
