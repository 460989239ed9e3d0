/*
 * Turns a collider's local shape into world space and answers queries about it. placed() takes the
 * subclass's geometry() and applies the transform's position, rotation and scale; bounds() and
 * ClosestPoint() work from that result, computed afresh on each call. Enabling the component
 * registers it with the physics world, and disabling or destroying it removes it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
Vector3 Axis(int direction) {
    return direction == 0 ? Vector3::right() : direction == 2 ? Vector3::forward() : Vector3::up();
}
}  // namespace

Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

Collider::Placed Collider::placed() const {
    Placed p;
    const Transform* t = transform();
    if (!IsAlive(t)) return p;
    const Geometry g = geometry();
    const Vector3 s = Abs(t->lossyScale());
    p.kind = g.kind;
    p.center = t->TransformPoint(g.center);
    p.rotation = t->rotation();
    p.direction = g.direction;
    switch (g.kind) {
        case Geometry::Kind::Box:
            // Absolute values keep a mirrored object from getting negative extents: size (2, 4, 6)
            // at scale (-1, 2, 1) gives (1, 4, 3).
            p.halfExtents = Vector3::Scale(Abs(g.size), s) * 0.5f;
            break;
        case Geometry::Kind::Sphere:
            // A sphere stays a sphere under uneven scale, so the largest axis decides.
            p.radius = std::fabs(g.radius) * std::max({s.x, s.y, s.z});
            break;
        case Geometry::Kind::Capsule: {
            const int d = g.direction;
            // Picks the two axes across the capsule: for d = 1 these are 2 and 0.
            const float across = std::max(s[(d + 1) % 3], s[(d + 2) % 3]);
            p.radius = std::fabs(g.radius) * across;
            // Raising the half height to the radius keeps halfSegment from going negative. At
            // scale 1 with radius 0.5, height 2 gives a halfSegment of 0.5, while height 0.5 gives
            // 0, a sphere.
            const float halfHeight = std::max(std::fabs(g.height) * s[d] * 0.5f, p.radius);
            p.halfSegment = halfHeight - p.radius;
            break;
        }
        case Geometry::Kind::None:
            break;
    }
    return p;
}

Bounds Collider::bounds() const {
    if (!isActiveAndEnabled()) return Bounds();
    const Placed p = placed();
    Bounds b;
    b.center = p.center;
    const Quaternion& q = p.rotation;
    switch (p.kind) {
        case Geometry::Kind::Box:
            // Each world axis gathers the box's half extents projected on it: |R| times the half extents.
            b.extents = Abs(q * Vector3::right()) * p.halfExtents.x +
                        Abs(q * Vector3::up()) * p.halfExtents.y +
                        Abs(q * Vector3::forward()) * p.halfExtents.z;
            break;
        case Geometry::Kind::Sphere:
            b.extents = Vector3(p.radius, p.radius, p.radius);
            break;
        case Geometry::Kind::Capsule:
            // A capsule is a segment thickened by its radius: upright, with halfSegment and radius
            // both 0.5, the extents are (0.5, 1, 0.5).
            b.extents = Abs(q * Axis(p.direction)) * p.halfSegment + Vector3(p.radius, p.radius, p.radius);
            break;
        case Geometry::Kind::None:
            break;
    }
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    if (!isActiveAndEnabled()) return point;
    const Placed p = placed();
    switch (p.kind) {
        case Geometry::Kind::Box: {
            // In the box's own frame its faces line up with the axes, so each component can be
            // clamped separately.
            const Vector3 local = Quaternion::Inverse(p.rotation) * (point - p.center);
            const Vector3& h = p.halfExtents;
            const Vector3 clamped(std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                                  std::clamp(local.z, -h.z, h.z));
            // Vector equality has a tolerance, so a point less than 1e-5 outside a face is also
            // returned unchanged.
            if (clamped == local) return point;
            return p.center + p.rotation * clamped;
        }
        case Geometry::Kind::Sphere: {
            const Vector3 d = point - p.center;
            if (d.sqrMagnitude() <= p.radius * p.radius) return point;
            return p.center + d.normalized() * p.radius;
        }
        case Geometry::Kind::Capsule: {
            const Vector3 axis = p.rotation * Axis(p.direction);
            // Finds the nearest point on the core segment; from there the capsule is handled like
            // a sphere.
            const float along =
                std::clamp(Vector3::Dot(point - p.center, axis), -p.halfSegment, p.halfSegment);
            const Vector3 core = p.center + axis * along;
            const Vector3 d = point - core;
            // This also takes a point exactly on the core, where d has no direction to normalize.
            if (d.sqrMagnitude() <= p.radius * p.radius) return point;
            return core + d.normalized() * p.radius;
        }
        case Geometry::Kind::None:
            break;
    }
    return p.center;
}

void Collider::OnComponentEnable() {
    PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnComponentDisable() {
    // Existing() can return null, and then there is nothing to leave.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(this);
}

void Collider::OnComponentDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(this);
}

}  // namespace engine
