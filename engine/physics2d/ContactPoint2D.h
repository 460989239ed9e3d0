#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// One point where two 2D colliders touch, seen from the collider that receives it.
struct ContactPoint2D {
    Vector2 point;               ///< world position of the contact
    Vector2 normal;              ///< unit direction from the other collider towards the receiving one
    float separation = 0.0f;     ///< distance between the surfaces along the normal (negative: overlap)
    float normalImpulse = 0.0f;  ///< impulse the solver applied along the normal (0 when nothing was solved)
    Vector2 relativeVelocity;  ///< velocity of the other side minus that of the receiving side, at the point
};

}  // namespace engine
