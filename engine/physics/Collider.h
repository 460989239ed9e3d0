#pragma once

#include "engine/Behaviour.h"
#include "engine/Watched.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class ColliderSlot;
class Rigidbody;

/// A shape attached to an object for contacts and queries. Switched off with SetEnabled, it leaves the world.
/// Without a Rigidbody on its object or a parent it is static; below a Rigidbody it is part of that body.
class Collider : public Behaviour {
public:
    ~Collider() override;

    /// A trigger reports overlaps (OnTrigger...) and never pushes; applied at the next physics step.
    Watched<bool> isTrigger = false;

    /// The Rigidbody this collider moves with: on its object or the nearest parent; null when static.
    Rigidbody* attachedRigidbody() const;
    /// The world-axis-aligned box around the shape as placed now (rotation and scale included); empty
    /// (zero centre and size) while the collider is off.
    virtual Bounds bounds() const;
    /// The point of the shape nearest to `point` (the point itself when it lies inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    /// The point of bounds() nearest to `point`.
    Vector3 ClosestPointOnBounds(const Vector3& point) const { return bounds().ClosestPoint(point); }

    /// Engine use: the primitive a collider stands for, in its object's local space before scaling.
    struct Geometry {
        enum class Kind { None, Box, Sphere, Capsule };
        Kind kind = Kind::None;  ///< None: no shape in the world (a wheel)
        Vector3 center;          ///< local centre
        Vector3 size;            ///< full box size
        float radius = 0.0f;     ///< sphere and capsule
        float height = 0.0f;     ///< full capsule height, caps included
        int direction = 1;       ///< capsule axis: 0 x, 1 y, 2 z
        bool operator==(const Geometry&) const = default;
    };
    /// Engine use: the primitive as the collider's fields give it now.
    virtual Geometry geometry() const = 0;

    /// Engine use: the primitive placed in the world: its centre, rotation and scaled dimensions.
    struct Placed {
        Geometry::Kind kind = Geometry::Kind::None;
        Vector3 center;            ///< world centre
        Quaternion rotation;       ///< world rotation
        Vector3 halfExtents;       ///< box
        float radius = 0.0f;       ///< sphere and capsule
        float halfSegment = 0.0f;  ///< capsule: half the length of its core segment
        int direction = 1;         ///< capsule axis
    };
    /// Engine use: the geometry with the object's world pose and lossy scale applied.
    Placed placed() const;

protected:
    Collider() = default;
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    friend class PhysicsWorld;
    ColliderSlot* slot_ = nullptr;  // set while the world holds this collider
};

}  // namespace engine
