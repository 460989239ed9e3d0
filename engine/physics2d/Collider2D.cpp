/*
 * Links 2D colliders to the physics world and works out their world-space box. Enabling a collider
 * makes the world if needed and joins it, while shape changes, disabling and destruction only
 * reach a world that already exists, so leaving does not make a new one. The box is measured
 * afresh from GetPieces and the current transform, not read from the simulation.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

void Collider2D::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::SetOffset(const Vector2& value) {
    offset_ = value;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return IsDestroyed() || !gameObject() ? nullptr : gameObject()->GetComponentInParent<Rigidbody2D>();
}

Bounds Collider2D::bounds() const {
    const Transform* t = transform();
    if (!IsAlive(t)) return {};
    std::vector<Piece> pieces;
    GetPieces(pieces);
    const Vector3 origin = t->position();
    bool any = false;
    Vector2 lo, hi;
    // The first accepted pair seeds lo and hi; starting from (0, 0) would stretch the box to the
    // world origin. Non-finite corners are skipped so they cannot spoil the rest.
    const auto include = [&](const Vector2& a, const Vector2& b) {
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
        lo = any ? Vector2::Min(lo, a) : a;
        hi = any ? Vector2::Max(hi, b) : b;
        any = true;
    };
    const Vector3 lossy = t->lossyScale();
    // A circle stays round under uneven scale: with scale (2, -3) a radius of 0.5 becomes 1.5, the
    // same rule BuildFixtures uses.
    const float radiusScale = std::max(std::fabs(lossy.x), std::fabs(lossy.y));
    for (const Piece& piece : pieces) {
        if (piece.circle) {
            const Vector3 c = t->TransformPoint(Vector3(piece.center.x, piece.center.y, 0.0f));
            const float r = std::fabs(piece.radius) * radiusScale;
            include({c.x - r, c.y - r}, {c.x + r, c.y + r});
            continue;
        }
        for (const Vector2& p : piece.points) {
            const Vector3 w = t->TransformPoint(Vector3(p.x, p.y, 0.0f));
            include({w.x, w.y}, {w.x, w.y});
        }
    }
    if (!any) return Bounds(origin, Vector3::zero());
    Bounds b;
    b.SetMinMax(Vector3(lo.x, lo.y, origin.z), Vector3(hi.x, hi.y, origin.z));
    return b;
}

void Collider2D::ShapeChanged() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->ColliderChanged(*this);
}

void Collider2D::OnComponentEnable() {
    PhysicsWorld2D::Get().AddCollider(*this);
}

void Collider2D::OnComponentDisable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->RemoveCollider(*this);
}

// May follow a disable that already removed the collider; RemoveCollider ignores one it no longer
// knows.
void Collider2D::OnComponentDestroy() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->RemoveCollider(*this);
}

}  // namespace engine
