#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace engine {

class Rigidbody2D;

/// Base of the 2D colliders: a shape in the x-y plane of its object, solid or a trigger.
/// It moves with the Rigidbody2D on its object or the nearest parent's; without one it is fixed.
class Collider2D : public Behaviour {
public:
    /// One convex part of a shape, in the collider's own local frame (the transform's scale still to apply).
    struct Piece {
        bool circle = false;
        Vector2 center;               ///< centre of a circle
        float radius = 0.0f;          ///< radius of a circle
        std::vector<Vector2> points;  ///< a convex polygon, counter-clockwise, at most eight points
    };

    /// A trigger reports overlaps and lets everything pass; a solid collider collides.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    /// Shift of the shape in the collider's local frame.
    Vector2 offset() const { return offset_; }
    void SetOffset(const Vector2& value);
    /// The rigid body this collider moves with: its own object's or the nearest parent's; null when fixed.
    Rigidbody2D* attachedRigidbody() const;
    /// The world-axis-aligned box around the shape where its transform puts it now (z: the object's z, no
    /// depth).
    Bounds bounds() const;

    /// Engine use: the convex parts of the shape, offset applied.
    virtual void GetPieces(std::vector<Piece>& pieces) const = 0;

protected:
    Collider2D() = default;
    /// Lets the physics world rebuild the shape before its next step or query.
    void ShapeChanged();

    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    bool isTrigger_ = false;
    Vector2 offset_;
};

}  // namespace engine
