// PhysicsWorld: ray and overlap queries.

#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>
#include <algorithm>
#include <cmath>

#include "engine/Statics.h"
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

// The short rays of one step (a car's wheels, one after another) fall in the same few square metres: the tree
// is walked once for the leaves around them, and each ray then picks, among those, the ones Bullet's own ray
// walk would reach, in the order it would reach them (both walks go down the same tree depth first, the
// second child first). The leaves are kept only while the broadphase's counters say its trees are as they
// were: every insert counts a new id, every removal changes a set's leaf count, every box update of a moving
// proxy counts a call, and every pass of pair finding (which reshapes the trees) counts a parse.
struct TreeStamp {
    const btDbvtBroadphase* broadphase = nullptr;
    int pid = 0;
    int gid = 0;
    unsigned updateCalls = 0;
    unsigned updatesDone = 0;
    int dynamicLeaves = 0;
    int fixedLeaves = 0;

    static TreeStamp Of(const btDbvtBroadphase& b) {
        return {&b,
                b.m_pid,
                b.m_gid,
                b.m_updates_call,
                b.m_updates_done,
                b.m_sets[0].m_leaves,
                b.m_sets[1].m_leaves};
    }
    bool operator==(const TreeStamp&) const = default;
};

struct LeafRegion {
    btVector3 lo, hi;
    std::vector<const btDbvtNode*> leaves;  // in the order of Bullet's walk
};

// Rays up to this long use the regions; a region reaches this far around the ray that made it, which covers
// the other wheels of a car.
constexpr float kShortRay = 2.0f;
constexpr float kRegionReach = 3.5f;
// A ray is looked up in a region only when its box lies this far inside it, so that no leaf its walk could
// reach (rounding included) lies outside the region.
constexpr float kRegionSlack = 0.05f;

struct RegionCache {
    const btBroadphaseInterface* checked = nullptr;  // the broadphase last asked about its type
    btDbvtBroadphase* tree = nullptr;                // the same, when it is a tree broadphase
    TreeStamp stamp;
    btVector3 worldLo = btVector3(0, 0, 0);  // the broadphase's box round everything, as the stamp found it
    btVector3 worldHi = btVector3(0, 0, 0);
    LeafRegion regions[4];  // a few cars' worth
    int used = 0;
    int next = 0;
};
RegionCache gRegions;
// The leaves go with the world, which goes with the statics.
const bool kRegionsReset = Statics::Register([] { gRegions = RegionCache(); });

struct LeafCollector : btBroadphaseAabbCallback {
    std::vector<const btDbvtNode*>& leaves;
    explicit LeafCollector(std::vector<const btDbvtNode*>& found) : leaves(found) {}
    bool process(const btBroadphaseProxy* proxy) override {
        leaves.push_back(static_cast<const btDbvtProxy*>(proxy)->leaf);
        return true;
    }
};

// The kept leaves of a tree broadphase, dropped when its trees changed; null for a broadphase of another
// kind.
RegionCache* CurrentRegions(btBroadphaseInterface& broadphase) {
    RegionCache& cache = gRegions;
    if (cache.checked != &broadphase) {
        cache = RegionCache();
        cache.checked = &broadphase;
        cache.tree = dynamic_cast<btDbvtBroadphase*>(&broadphase);
    }
    if (!cache.tree) return nullptr;
    const TreeStamp stamp = TreeStamp::Of(*cache.tree);
    if (!(stamp == cache.stamp)) {
        cache.stamp = stamp;
        cache.used = 0;
        cache.next = 0;
        cache.tree->getBroadphaseAabb(cache.worldLo, cache.worldHi);
    }
    return &cache;
}

// The leaves around a short ray from `from` to `to`, or null when the ray is too long.
const LeafRegion* RegionAround(RegionCache& cache, const btVector3& from, const btVector3& to, float length) {
    if (!(length <= kShortRay)) return nullptr;
    btVector3 lo = from;
    lo.setMin(to);
    btVector3 hi = from;
    hi.setMax(to);
    const btVector3 slack(kRegionSlack, kRegionSlack, kRegionSlack);
    const btVector3 innerLo = lo - slack;
    const btVector3 innerHi = hi + slack;
    for (int i = 0; i < cache.used; ++i) {
        const LeafRegion& r = cache.regions[i];
        if (r.lo.x() <= innerLo.x() && r.lo.y() <= innerLo.y() && r.lo.z() <= innerLo.z() &&
            innerHi.x() <= r.hi.x() && innerHi.y() <= r.hi.y() && innerHi.z() <= r.hi.z())
            return &r;
    }
    LeafRegion& r = cache.regions[cache.next];
    cache.next = (cache.next + 1) % static_cast<int>(std::size(cache.regions));
    cache.used =
        std::max(cache.used, cache.next == 0 ? static_cast<int>(std::size(cache.regions)) : cache.next);
    const btVector3 reach(kRegionReach, kRegionReach, kRegionReach);
    r.lo = lo - reach;
    r.hi = hi + reach;
    r.leaves.clear();
    LeafCollector collector(r.leaves);
    cache.tree->aabbTest(r.lo, r.hi, collector);
    return &r;
}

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

// True when a ray from inside the box runs its whole length before it leaves: then ClipToBox would keep the
// span exactly, and its divisions are spared (every wheel ray, every step). The exit distance there is
// room / |d| rounded, which is at least `length` whenever room >= |d| * length, a product exact in double.
bool RunsInside(const btVector3& origin, const btVector3& direction, const btVector3& lo, const btVector3& hi,
                float length) {
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        if (o < lo[axis] || o > hi[axis]) return false;
        if (std::fabs(d) < 1e-12f) continue;
        const float room = d > 0.0f ? hi[axis] - o : o - lo[axis];
        if (static_cast<double>(room) < static_cast<double>(std::fabs(d)) * static_cast<double>(length))
            return false;
    }
    return true;
}

// How far the ray may go before it leaves every object of the world (and whether it meets the world at all),
// so that an endless ray stays short enough for precise hit distances.
bool ClipToWorld(btVector3 lo, btVector3 hi, const Vector3& origin, const Vector3& direction, float& length) {
    if (lo.x() > hi.x()) return false;
    lo -= btVector3(1, 1, 1);
    hi += btVector3(1, 1, 1);
    if (RunsInside({origin.x, origin.y, origin.z}, {direction.x, direction.y, direction.z}, lo, hi, length))
        return true;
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
    RegionCache* regions = CurrentRegions(*broadphase_);
    btVector3 worldLo, worldHi;
    if (regions) {
        worldLo = regions->worldLo;
        worldHi = regions->worldHi;
    } else {
        broadphase_->getBroadphaseAabb(worldLo, worldHi);
    }
    if (!ClipToWorld(worldLo, worldHi, query.origin, query.direction, length) || !(length > 0.0f)) return;
    const btVector3 from = ToBt(query.origin);
    const btVector3 direction = ToBt(query.direction);
    // The list is the world's, kept between rays: a wheel casts four of them every step.
    const btVector3 to = from + direction * length;
    RayCandidates candidates(from, to, rayCandidates_);
    if (const LeafRegion* region = regions ? RegionAround(*regions, from, to, length) : nullptr) {
        for (const btDbvtNode* leaf : region->leaves) {
            const btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
            btScalar tmin = 1.0f;
            if (btRayAabb2(from, candidates.m_rayDirectionInverse, candidates.m_signs, bounds, tmin, 0.0f,
                           candidates.m_lambda_max))
                candidates.process(static_cast<const btBroadphaseProxy*>(leaf->data));
        }
    } else {
        broadphase_->rayTest(from, to, candidates);
    }

    auto accepts = [&](const ColliderSlot* s) {
        if (!s || !s->attached) return false;
        if (s->trigger && !query.hitTriggers) return false;
        return (static_cast<unsigned>(query.layerMask) & (1u << s->layer)) != 0;
    };
    // The nearest hit so far is kept bare and made into a RaycastHit once at the end: most candidates of a
    // wheel's ray are passed over, and a hit's collider handle costs a shared count each time it is copied.
    const bool hadNearest = nearestOnly && !hits.empty();
    bool haveNearest = hadNearest;
    float nearestDistance = hadNearest ? hits.front().distance : 0.0f;
    btVector3 nearestNormal(0, 0, 0);
    const ColliderSlot* nearestSlot = nullptr;
    auto add = [&](const ColliderSlot* slot, float distance, const btVector3& normal) {
        RaycastHit& hit = hits.emplace_back();
        hit.distance = distance;
        hit.point = query.origin + query.direction * distance;
        hit.normal = FromBt(normal);
        hit.SetCollider(slot->collider);
    };
    auto test = [&](const ColliderSlot* slot, const btCollisionShape& shape, const btTransform& pose) {
        if (!accepts(slot)) return;
        float distance;
        btVector3 normal;
        if (!ShapeRaycaster::Cast(shape, pose, from, direction, length, distance, normal)) return;
        if (!nearestOnly) {
            add(slot, distance, normal);
            return;
        }
        if (haveNearest && distance >= nearestDistance) return;
        haveNearest = true;
        nearestDistance = distance;
        nearestNormal = normal;
        nearestSlot = slot;
    };
    for (const btCollisionObject* o : candidates.objects) {
        if (BelongsTo(o, query.ignoreBody)) continue;
        if (haveNearest) {
            const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
            if (proxy && EntryDistance(from, direction, proxy->m_aabbMin, proxy->m_aabbMax) >
                             nearestDistance + kPruneSlack)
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
    if (nearestSlot) {
        hits.clear();
        add(nearestSlot, nearestDistance, nearestNormal);
    }
}

bool PhysicsWorld::Raycast(const RayQuery& query, RaycastHit* hit) {
    std::vector<RaycastHit>& hits = nearestHit_;
    hits.clear();
    RayTest(query, true, hits);
    if (hits.empty()) return false;
    if (hit) *hit = std::move(hits.front());  // the list is scratch, emptied by the next ray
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
