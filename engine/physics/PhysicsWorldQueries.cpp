// PhysicsWorld: ray and overlap queries.

#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <algorithm>
#include <cmath>

#include "engine/physics/BodySlot.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderSlot.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/physics/ShapeRaycaster.h"

namespace engine {

using namespace physics_world;

namespace {

bool BelongsTo(const btCollisionObject* o, const BodySlot* body) {
    if (!body) return false;
    const Side s = Describe(o);
    return s.body == body;
}

}  // namespace

namespace {

// The objects whose boxes the ray crosses; the exact test follows per shape.
struct RayCandidates : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*>& objects;

    RayCandidates(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& found)
        : objects(found) {
        objects.clear();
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

// Narrows the span [enter, leave] of a ray to where it is inside a box (the slab method); false when it
// misses the box within the span.
bool ClipToBox(const btVector3& origin, const btVector3& direction, const btVector3& lo, const btVector3& hi,
               float& enter, float& leave) {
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
    return true;
}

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
    if (!ClipToBox({origin.x, origin.y, origin.z}, {direction.x, direction.y, direction.z}, lo, hi, enter,
                   leave))
        return false;
    length = leave;
    return true;
}

// How far along the ray it enters a box (0 from inside, infinity when it misses): no shape in the box can be
// hit nearer than that.
float EntryDistance(const btVector3& from, const btVector3& direction, const btVector3& lo,
                    const btVector3& hi) {
    float enter = 0.0f;
    float leave = BT_LARGE_FLOAT;
    return ClipToBox(from, direction, lo, hi, enter, leave) ? enter : BT_LARGE_FLOAT;
}

// A box entered this much beyond the nearest hit so far cannot hold a nearer one, rounding included.
constexpr float kPruneSlack = 1e-3f;

}  // namespace

void PhysicsWorld::RayTest(const RayQuery& query, bool nearestOnly, std::vector<RaycastHit>& hits) {
    if (query.direction.sqrMagnitude() < 0.5f || !(query.maxDistance > 0.0f) || colliders_.empty()) return;
    if (query.sync) SyncTransforms();
    float length = query.maxDistance;
    if (!ClipToWorld(*broadphase_, query.origin, query.direction, length) || !(length > 0.0f)) return;
    const btVector3 from = ToBt(query.origin);
    const btVector3 direction = ToBt(query.direction);
    // The list is the world's, kept between rays: a wheel casts four of them every step.
    RayCandidates candidates(from, from + direction * length, rayCandidates_);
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
        if (nearestOnly && !hits.empty()) {
            const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
            if (proxy && EntryDistance(from, direction, proxy->m_aabbMin, proxy->m_aabbMax) >
                             hits.front().distance + kPruneSlack)
                continue;
        }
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
    std::vector<RaycastHit>& hits = nearestHit_;
    hits.clear();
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
