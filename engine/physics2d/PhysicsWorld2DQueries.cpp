// PhysicsWorld2D: ray and overlap queries.

#include "engine/physics2d/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2DImpl.h"

namespace engine {

using namespace physics_world2d;

namespace {

// A query ray longer than this is cut to it (an infinite ray has no end point to hand to the library).
constexpr float kMaxRayLength = 1.0e6f;

}  // namespace

// The mask has one bit for each layer: layer 3 passes with mask 8, since 8 >> 3 leaves bit 0 set.
// Triggers pass only while the global switch for them is on.
bool PhysicsWorld2D::Impl::Accepts(const Collider2D* c, int layerMask) const {
    return IsAlive(c) && InMask(c->gameObject()->layer, layerMask) &&
           (!c->isTrigger() || Physics2D::queriesHitTriggers);
}

// ---------------------------------------------------------------- queries

RaycastHit2D PhysicsWorld2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                     int layerMask) {
    RaycastHit2D hit;
    const Vector2 dir = direction.normalized();
    // An infinite distance is let through and cut by the clamp below; only NaN is refused, as
    // clamping would not remove it. A zero direction has no end point to aim at.
    if (!Finite(origin) || !Finite(dir) || dir.sqrMagnitude() == 0.0f || std::isnan(distance)) return hit;
    Sync();
    const float length = std::clamp(distance, 0.0f, kMaxRayLength);
    // A ray that starts inside a collider hits that collider at once.
    const std::vector<Collider2D*> inside = Overlap(origin, 0.0f, layerMask);
    // Overlap sorts by instance id, so among several colliders around the origin the lowest id
    // wins. Distance and fraction keep their default values.
    if (!inside.empty()) {
        hit.collider = inside.front();
        hit.point = origin;
        hit.normal = -dir;
        return hit;
    }
    // Comes after the inside test, so a ray of zero or negative length can still report a collider
    // around its origin.
    if (length <= 0.0f) return hit;
    struct Ray : b2RayCastCallback {
        const Impl* impl = nullptr;
        int mask = 0;
        b2Fixture* best = nullptr;
        b2Vec2 point, normal;
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
            if (!impl->Accepts(Impl::RecOf(fixture)->collider, mask)) return -1.0f;  // look past it
            // Fixtures are not reported in order of distance, so the nearest one so far has to be
            // remembered.
            if (!best || f < fraction) {
                best = fixture;
                point = p;
                normal = n;
                fraction = f;
            }
            return f;  // only nearer hits from here on
        }
    } ray;
    ray.impl = impl_.get();
    ray.mask = layerMask;
    const b2Vec2 from = ToB2(origin);
    const b2Vec2 to = from + length * ToB2(dir);
    impl_->world.RayCast(&ray, from, to);
    if (!ray.best) return hit;
    hit.collider = Impl::RecOf(ray.best)->collider;
    hit.point = ToVector2(ray.point);
    hit.normal = ToVector2(ray.normal);
    hit.fraction = ray.fraction;
    // The fraction refers to the clamped length: 0.25 of a ray of 10 gives 2.5.
    hit.distance = ray.fraction * length;
    return hit;
}

// The result holds each collider once, in order of instance id. A negative radius counts as zero,
// which asks for the colliders containing the point.
std::vector<Collider2D*> PhysicsWorld2D::Overlap(const Vector2& point, float radius, int layerMask) {
    std::vector<Collider2D*> found;
    if (!Finite(point) || !Finite(radius)) return found;
    Sync();
    const float r = std::max(radius, 0.0f);
    const b2Vec2 p = ToB2(point);
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> fixtures;
        bool ReportFixture(b2Fixture* fixture) override {
            fixtures.push_back(fixture);
            return true;
        }
    } query;
    b2AABB box;
    // A point query would otherwise use a box without any extent; the slop gives it a small one,
    // and the exact test below still decides.
    const b2Vec2 reach(std::max(r, b2_linearSlop), std::max(r, b2_linearSlop));
    box.lowerBound = p - reach;
    box.upperBound = p + reach;
    impl_->world.QueryAABB(&query, box);
    b2CircleShape circle;
    // The circle stays at its local origin because its place in the world comes from the transform
    // `at`.
    circle.m_p.SetZero();
    circle.m_radius = r;
    b2Transform at;
    at.Set(p, 0.0f);
    for (b2Fixture* f : query.fixtures) {
        Collider2D* c = Impl::RecOf(f)->collider;
        // A collider cut into pieces has several fixtures, and once one of them has matched the
        // rest are skipped.
        if (!impl_->Accepts(c, layerMask) || std::find(found.begin(), found.end(), c) != found.end())
            continue;
        // Radius zero uses plain containment, while a real circle needs the shape against shape
        // test.
        const bool touching =
            r <= 0.0f ? f->TestPoint(p)
                      : b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform());
        if (touching) found.push_back(c);
    }
    // The order of the query follows the library's tree; sorting makes the result repeatable, and
    // Raycast relies on it when it takes the first entry.
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return found;
}

}  // namespace engine
