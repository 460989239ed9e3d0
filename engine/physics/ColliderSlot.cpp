/*
 * Turns a collider's placed, already scaled dimensions into a Bullet shape and measures that
 * shape's volume. Volume reads the built shape, not the collider, so BuildShape has to run first
 * and the minimum sizes it applies count in the result. The shape's user pointer leads from Bullet
 * back to the slot.
 */
#include "engine/physics/ColliderSlot.h"

#include <btBulletCollisionCommon.h>
#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Bullet rounds box edges by the margin and needs the margin inside the box, so thin boxes get a thin margin.
constexpr float kBoxMargin = 0.04f;
constexpr float kMinHalfExtent = 0.0005f;
constexpr float kMinRadius = 0.0005f;
}  // namespace

ColliderSlot::ColliderSlot(Collider* c, unsigned s)
    : collider(c), transform(c ? c->transform() : nullptr), id(c ? c->GetInstanceID() : 0), serial(s) {}

// Members are destroyed in reverse order of declaration, which would release shape first, while
// object could still point at it.
ColliderSlot::~ColliderSlot() {
    object.reset();  // the object goes before its shape
}

void ColliderSlot::BuildShape(const Collider::Placed& p) {
    using Kind = Collider::Geometry::Kind;
    switch (p.kind) {
        case Kind::Box: {
            const btVector3 half(std::max(p.halfExtents.x, kMinHalfExtent),
                                 std::max(p.halfExtents.y, kMinHalfExtent),
                                 std::max(p.halfExtents.z, kMinHalfExtent));
            shape = ShapePool::Make<btBoxShape>(half);
            const float thinnest = half[half.minAxis()];
            // Half extents of 0.5, 0.5 and 0.02 give a margin of 0.01; from a thinnest half extent
            // of 0.08 upwards the full 0.04 applies.
            static_cast<btBoxShape*>(shape.get())->setMargin(std::min(kBoxMargin, 0.5f * thinnest));
            break;
        }
        case Kind::Sphere:
            shape = ShapePool::Make<btSphereShape>(std::max(p.radius, kMinRadius));
            break;
        case Kind::Capsule: {
            const float r = std::max(p.radius, kMinRadius);
            // Bullet takes the distance between the cap centres, not the full height: radius 0.5
            // with halfSegment 0.5 makes a capsule 2 units tall.
            const float h = 2.0f * p.halfSegment;
            if (p.direction == 0)
                shape = ShapePool::Make<btCapsuleShapeX>(r, h);
            else if (p.direction == 2)
                shape = ShapePool::Make<btCapsuleShapeZ>(r, h);
            else
                shape = ShapePool::Make<btCapsuleShape>(r, h);
            break;
        }
        case Kind::None:
            shape = ShapePool::Make<btEmptyShape>();
            break;
    }
    shape->setUserPointer(this);
}

float ColliderSlot::Volume() const {
    if (!shape) return 0.0f;
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape*>(shape.get())->getHalfExtentsWithMargin();
            return 8.0f * h.x() * h.y() * h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape*>(shape.get())->getRadius();
            return 4.0f / 3.0f * Mathf::PI * r * r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            // The X and Z capsules derive from btCapsuleShape and share its shape type, so this
            // cast covers all three axes.
            const auto* c = static_cast<const btCapsuleShape*>(shape.get());
            const float r = c->getRadius();
            return Mathf::PI * r * r * (2.0f * c->getHalfHeight()) + 4.0f / 3.0f * Mathf::PI * r * r * r;
        }
        default:
            return 0.0f;
    }
}

}  // namespace engine
