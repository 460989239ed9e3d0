#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/ForceMode2D.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// Engine use: the one 2D simulation behind Rigidbody2D, the colliders and Physics2D. Made on first use,
/// stepped once per physics step, thrown away when the engine resets its statics. Its interface speaks the
/// engine's types only, so nothing outside its own source files sees the physics library.
class PhysicsWorld2D {
public:
    /// The world, made (and hooked to the physics step) on first use.
    static PhysicsWorld2D& Get();
    /// The world if one exists, otherwise null (for components that only need to leave it).
    static PhysicsWorld2D* Existing();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    /// A rigid body joins when its object becomes active and leaves when it is hidden or destroyed.
    void AddBody(Rigidbody2D& body);
    /// Hands the body's motion back to the component before it leaves.
    void RemoveBody(Rigidbody2D& body);
    /// Applies the body's type, simulated flag, drags, gravity scale, mass and rotation lock.
    void BodySettingsChanged(const Rigidbody2D& body);
    /// The body's velocity and angular velocity (degrees per second); false when it is not in the world.
    bool ReadMotion(const Rigidbody2D& body, Vector2& velocity, float& angularVelocity) const;
    void WriteVelocity(const Rigidbody2D& body, const Vector2& velocity);
    void WriteAngularVelocity(const Rigidbody2D& body, float degreesPerSecond);
    /// The body's angle in degrees, unbounded while the simulation turns it; false when it is not in the
    /// world.
    bool ReadAngle(const Rigidbody2D& body, float& degrees) const;
    /// Sets where MovePosition or MoveRotation want the body at the end of the next step (null: unchanged).
    void Move(const Rigidbody2D& body, const Vector2* position, const float* degrees);
    /// Applies a force at the centre of mass, or at a world point when `at` is set.
    void ApplyForce(const Rigidbody2D& body, const Vector2& force, const Vector2* at, ForceMode2D mode);
    void ApplyTorque(const Rigidbody2D& body, float torque, ForceMode2D mode);
    bool IsAwake(const Rigidbody2D& body) const;
    void WakeUp(const Rigidbody2D& body);

    /// A collider joins when it becomes active and enabled, and leaves silently when it is hidden or
    /// destroyed.
    void AddCollider(Collider2D& collider);
    void RemoveCollider(const Collider2D& collider);
    /// The shape or the trigger flag changed: rebuilt before the next step or query.
    void ColliderChanged(const Collider2D& collider);

    /// Brings bodies and shapes in line with the transforms and the hierarchy.
    void Sync();
    /// One step of `seconds`: sync, simulate, write poses back, send the contact callbacks.
    void Step(float seconds);

    RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask);
    /// Colliders that contain the point (radius 0) or overlap the circle, in the order they were made.
    std::vector<Collider2D*> Overlap(const Vector2& point, float radius, int layerMask);

private:
    PhysicsWorld2D();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
