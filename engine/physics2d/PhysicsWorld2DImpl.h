#pragma once

// Private to engine/physics2d: the state behind PhysicsWorld2D, shared by its parts (membership, stepping,
// contacts, queries). Only their source files see the physics library.

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactPoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

class Rigidbody2D;

namespace physics_world2d {

inline bool Finite(float v) {
    return std::isfinite(v);
}
inline bool Finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}
inline Vector2 ToVector2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

inline float WrapAngle(float radians) {
    if (!Finite(radians)) return 0.0f;
    return std::remainder(radians, 2.0f * b2_pi);
}

inline bool InMask(int layer, int mask) {
    if (layer < 0 || layer > 31) return mask == Physics2D::AllLayers;
    return ((static_cast<unsigned>(mask) >> static_cast<unsigned>(layer)) & 1u) != 0;
}

/// A transform's place in the plane: x, y and the z angle in radians.
struct PlanePose {
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;
};

/// Non-finite values (a broken scene) count as the origin, which the library can live with.
inline PlanePose PoseOf(const Transform& t) {
    const Vector3 p = t.position();
    const float angle = t.eulerAngles().z * Mathf::Deg2Rad;
    if (!Finite(p.x) || !Finite(p.y) || !Finite(angle)) return {};
    return {{p.x, p.y}, angle};
}

inline bool SamePose(const b2Transform& a, const b2Transform& b) {
    return a.p == b.p && a.q.s == b.q.s && a.q.c == b.q.c;
}

/// Identity of the chain of transforms from `t` to the root: changes when anything in it is reparented.
inline std::uint64_t HierarchyKey(const Transform* t) {
    std::uint64_t h = 0;
    for (; t; t = t->parent()) h = Mix(h, reinterpret_cast<std::uintptr_t>(t));
    return h;
}

/// Changes whenever the pose of a transform from `t` up to, but not including, `stop` changes.
inline std::uint64_t PoseKey(const Transform* t, const Transform* stop) {
    std::uint64_t h = 1;
    for (; t && t != stop; t = t->parent()) {
        h = Mix(h, reinterpret_cast<std::uintptr_t>(t));
        h = Mix(h, t->version());
    }
    return h;
}

/// Moves on whenever the engine resets its statics (and the world with them), so that a callback loop can
/// tell that the world it was walking has gone.
inline unsigned worldGeneration = 0;

}  // namespace physics_world2d

struct PhysicsWorld2D::Impl {
    struct ColliderRec;

    /// A body of the simulation: a Rigidbody2D's, or the fixed body of one collider that has none.
    struct BodyRec {
        Rigidbody2D* component = nullptr;  // null for a collider's own fixed body
        Transform* transform = nullptr;
        b2Body* body = nullptr;
        unsigned long long serial = 0;
        std::uint64_t poseKey = 0;  // PoseKey of the transform when the body was last put in line with it
        Vector2 scale{1.0f, 1.0f};
        std::vector<ColliderRec*> colliders;
        bool massDirty = false;
        // Motion bookkeeping of one step.
        b2Transform lastPose;         // pose at the end of the last step (or when made)
        b2Transform stepStart;        // pose the step began from, after the transform was followed
        b2Vec2 drivenVelocity{0, 0};  // what moving the transform by code amounted to since that step
        float drivenAngular = 0.0f;
        b2Vec2 preVelocity{0, 0};  // velocity before the step, when the contacts were evaluated
        float preAngular = 0.0f;
        bool movePosition = false, moveRotation = false;
        b2Vec2 moveTarget{0, 0};
        float moveAngle = 0.0f;
    };

    /// A collider and the fixtures its shape became on its host body.
    struct ColliderRec {
        Collider2D* collider = nullptr;
        BodyRec* host = nullptr;
        BodyRec* ownHost = nullptr;  // the host when it is the collider's own fixed body
        std::vector<b2Fixture*> fixtures;
        std::uint64_t hierarchyKey = 0;
        std::uint64_t localKey = 0;  // PoseKey from the collider up to its host's transform
        bool resolve = true;         // find the host again
        bool dirty = true;           // build the fixtures again
    };

    using PairKey = std::tuple<int, int, bool>;  // lower instance id, higher, trigger
    struct PairState {
        Ref<Collider2D> a, b;
        const Collider2D* rawA = nullptr;
        const Collider2D* rawB = nullptr;
        Vector2 relativeVelocity;  // b's velocity minus a's
    };
    struct Touch {
        ColliderRec* a = nullptr;
        ColliderRec* b = nullptr;
        bool trigger = false;
        std::vector<ContactPoint2D> points;  // as a receives them
        Vector2 relativeVelocity;
        bool hasVelocity = false;
    };
    enum Kind { Enter = 0, Stay = 1, Exit = 2 };
    struct Event {
        Kind kind = Enter;
        bool trigger = false;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        std::vector<ContactPoint2D> points;
        Vector2 relativeVelocity;
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::vector<std::unique_ptr<ColliderRec>> colliders;
    std::unordered_map<const Rigidbody2D*, BodyRec*> bodyOf;
    std::unordered_map<const Collider2D*, ColliderRec*> colliderOf;
    std::map<PairKey, PairState> pairs;
    unsigned long long nextSerial = 1;
    std::vector<Collider2D::Piece> scratchPieces;

    BodyRec* Find(const Rigidbody2D& rb) const {
        auto it = bodyOf.find(&rb);
        return it == bodyOf.end() ? nullptr : it->second;
    }
    static ColliderRec* RecOf(b2Fixture* f) {
        return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer);
    }
    static BodyRec* RecOf(b2Body* b) { return reinterpret_cast<BodyRec*>(b->GetUserData().pointer); }

    // Membership: bodies, hosts and fixtures (PhysicsWorld2D.cpp).
    BodyRec* MakeBody(Transform* transform, Rigidbody2D* component, b2BodyType type);
    void DestroyFixtures(ColliderRec& c);
    void Detach(ColliderRec& c);
    void DestroyBody(BodyRec* rec);
    /// The registered rigid body on the collider's object or the nearest parent.
    BodyRec* UserBodyFor(const Collider2D& collider) const;
    void Resolve(ColliderRec& c);
    void BuildFixtures(ColliderRec& c);
    void UpdateMass(BodyRec& rec);
    void ApplySettings(BodyRec& rec);
    /// Wakes the body and whatever rests against it or under its shapes. The library updates no pair of which
    /// neither side is awake, so a fixed shape moved away from (or made around) a sleeping body would keep
    /// the pair's old state.
    void WakeAround(b2Body& body);

    // Stepping and syncing (PhysicsWorld2DStep.cpp).
    /// Puts a body where its transform says, when the transform moved since the two were last lined up.
    void FollowTransform(BodyRec& rec);
    void Sync();
    /// Writes the simulated pose to the transform: x and y, and the z angle with the x and y angles kept.
    void WriteBack(BodyRec& rec);

    // Contacts: the step's touching pairs and their callbacks (PhysicsWorld2DContacts.cpp).
    b2Vec2 PointVelocity(const BodyRec* rec, const b2Vec2& p) const;
    void AddTouch(std::map<PairKey, Touch>& touches, ColliderRec* a, ColliderRec* b, bool trigger,
                  const b2WorldManifold* wm, const b2Manifold* m);
    /// Pairs the library leaves alone because neither side is dynamic: a kinematic body against fixed or
    /// other kinematic colliders (the prize wheel turned by its transform under its pointer).
    void CollectKinematicTouches(std::map<PairKey, Touch>& touches);
    /// Adds the pair of two solid fixtures when their shapes touch, with the points the library would give.
    void TouchSolid(std::map<PairKey, Touch>& touches, b2Fixture* f, b2Transform xf, b2Fixture* g,
                    b2Transform xg);
    void CollectTouches(std::map<PairKey, Touch>& touches);
    /// Compares this step's touching pairs with the last step's and lists the callbacks to send.
    std::vector<Event> Diff(std::map<PairKey, Touch>& touches);
    /// Sends the callbacks; stops when one of them resets the engine (the generation moves on).
    static void Dispatch(const std::vector<Event>& events, unsigned generation);

    // Queries (PhysicsWorld2DQueries.cpp).
    bool Accepts(const Collider2D* c, int layerMask) const;
};

}  // namespace engine
