#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

/// The 2D physics settings and queries over every active 2D collider.
class Physics2D {
public:
    /// Layers every query looks at by default: all but layer 2 ("Ignore Raycast").
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = ~0;

    /// Acceleration of every dynamic body, scaled by its gravityScale.
    static Vector2 gravity;
    /// Whether queries see trigger colliders.
    static bool queriesHitTriggers;

    /// The nearest collider along the ray within distance; a ray that starts inside a collider hits it at its
    /// origin. A zero direction hits nothing.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    /// A collider that contains the point (of several, the one made first), or null.
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);
    /// A collider that overlaps the circle (of several, the one made first), or null.
    static Collider2D* OverlapCircle(const Vector2& point, float radius,
                                     int layerMask = DefaultRaycastLayers);
    /// Every collider that overlaps the circle, in the order they were made.
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
