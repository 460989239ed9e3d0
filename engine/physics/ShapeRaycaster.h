#pragma once

// Private to the physics .cpp files: exact ray tests against the primitive shapes the world builds.
// Bullet's own ray test for convex shapes iterates to a tolerance that grows with the shape (a ground box of
// a kilometre misses by a decimetre); boxes, spheres and capsules have closed forms.

class btCollisionShape;
class btTransform;
class btVector3;

namespace engine {

/// Casts rays against box, sphere and capsule shapes.
class ShapeRaycaster {
public:
    /// The first entry of the ray (unit `direction`) into the shape placed at `pose`, no further than
    /// `maxDistance`: its distance and outward normal. A ray starting inside the shape does not hit it;
    /// other shape types are never hit.
    static bool Cast(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                     const btVector3& direction, float maxDistance, float& distance, btVector3& normal);
};

}  // namespace engine
