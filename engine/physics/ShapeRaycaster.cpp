/*
 * Tests a ray against a box, sphere or capsule by solving for the first entry directly. Cast turns
 * the ray into the shape's own frame, hands it to the solver for that shape type, then checks the
 * range and turns the normal back to world axes. The solvers share no state and rely on a unit
 * direction, because the ray parameter they return is used as a distance.
 */
#include "engine/physics/ShapeRaycaster.h"

#include <btBulletCollisionCommon.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kParallel = 1e-9f;

// Clips the ray to the three slabs of the box; the slab entered last gives the hit and its face.
// With half extents of 1, an origin at x = -3 and direction +x, the x slab gives 2 to 4, so t is 2
// and the normal is -x.
bool CastBox(const btVector3& half, const btVector3& o, const btVector3& d, float& t, btVector3& n) {
    if (std::fabs(o.x()) <= half.x() && std::fabs(o.y()) <= half.y() && std::fabs(o.z()) <= half.z())
        return false;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Dividing by a near-zero component would be meaningless: such a ray stays between this
        // pair of faces or never gets there.
        if (std::fabs(d[i]) < kParallel) {
            if (std::fabs(o[i]) > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - o[i]) / d[i];
        float t1 = (half[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
    }
    // No axis means no usable direction, enter past leave means the slabs are never shared, and a
    // negative enter puts the box behind the origin.
    if (axis < 0 || enter > leave || enter < 0.0f) return false;
    t = enter;
    n = btVector3(0, 0, 0);
    n[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// Entry into a sphere at `c`; false when the ray starts inside or misses.
bool CastSphere(const btVector3& c, float r, const btVector3& o, const btVector3& d, float& t, btVector3& n) {
    const btVector3 oc = o - c;
    const float b = oc.dot(d);
    const float q = oc.length2() - r * r;
    if (q <= 0.0f) return false;
    // The quadratic has no leading factor because d is a unit vector. For oc = (-5, 0, 0), r = 2
    // and d = +x, b is -5, q is 21, disc is 4 and hit is 3.
    const float disc = b * b - q;
    if (disc < 0.0f) return false;
    const float hit = -b - std::sqrt(disc);
    if (hit < 0.0f) return false;
    t = hit;
    n = (oc + d * hit) / r;
    return true;
}

bool CastCapsule(int axis, float halfSegment, float r, const btVector3& o, const btVector3& d, float& t,
                 btVector3& n) {
    // Inside the capsule when the core segment is within the radius.
    btVector3 core(0, 0, 0);
    core[axis] = std::clamp(o[axis], -halfSegment, halfSegment);
    if ((o - core).length2() <= r * r) return false;
    // Outside every part, so the first entry into the union of the side and the two end spheres is the
    // nearest of their entries.
    bool found = false;
    float best = std::numeric_limits<float>::infinity();
    btVector3 o2 = o, d2 = d;
    // Dropping the axis component reduces the side to a circle; d2 is then no longer unit length,
    // so its squared length stays in the quadratic.
    o2[axis] = 0.0f;
    d2[axis] = 0.0f;
    const float a = d2.length2();
    // A ray along the axis cannot enter through the side, so only the end spheres are tried.
    if (a > kParallel) {
        const float b = o2.dot(d2);
        const float c = o2.length2() - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            const float hit = (-b - std::sqrt(disc)) / a;
            const float along = o[axis] + d[axis] * hit;
            // Entries beyond the core segment lie on the endless cylinder, not on the capsule; the
            // end spheres cover that region.
            if (hit >= 0.0f && std::fabs(along) <= halfSegment) {
                best = hit;
                n = (o2 + d2 * hit) / r;
                found = true;
            }
        }
    }
    for (float end : {-halfSegment, halfSegment}) {
        btVector3 c(0, 0, 0);
        c[axis] = end;
        float hit;
        btVector3 normal;
        if (CastSphere(c, r, o, d, hit, normal) && hit < best) {
            best = hit;
            n = normal;
            found = true;
        }
    }
    if (found) t = best;
    return found;
}

}  // namespace

bool ShapeRaycaster::Cast(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                          const btVector3& direction, float maxDistance, float& distance, btVector3& normal) {
    // Into the shape's own frame: rotations keep lengths, so distances carry over.
    const btMatrix3x3 inverse = pose.getBasis().transpose();
    const btVector3 o = inverse * (origin - pose.getOrigin());
    const btVector3 d = inverse * direction;
    float t = 0.0f;
    btVector3 n;
    bool hit = false;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            hit = CastBox(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), o, d, t, n);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            hit = CastSphere(btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), o, d,
                             t, n);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            hit = CastCapsule(capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), o, d, t, n);
            break;
        }
        default:
            break;
    }
    // The outputs are written only on a hit; one at exactly maxDistance counts.
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = pose.getBasis() * n;
    return true;
}

}  // namespace engine
