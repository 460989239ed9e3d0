/*
 * Holds the shared 2D settings and forwards queries to the physics world if there is one. A query
 * does not create a world: without one a ray returns a default hit and the overlap tests find
 * nothing. Both settings return to their starting values when the engine resets its statics.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/Statics.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

Vector2 Physics2D::gravity{0.0f, -9.81f};
bool Physics2D::queriesHitTriggers = true;

// These values repeat the initialisers above; change both together, or a reset would leave
// settings that differ from a fresh start.
ENGINE_RESET_STATIC(Physics2D::gravity, Vector2(0.0f, -9.81f));
ENGINE_RESET_STATIC(Physics2D::queriesHitTriggers, true);

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int layerMask) {
    PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    return world ? world->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    if (!world) return nullptr;
    // Radius 0 turns the circle test into a point test.
    const auto found = world->Overlap(point, 0.0f, layerMask);
    return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, int layerMask) {
    PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    if (!world) return nullptr;
    const auto found = world->Overlap(point, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius, int layerMask) {
    PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    return world ? world->Overlap(point, radius, layerMask) : std::vector<Collider2D*>{};
}

}  // namespace engine
