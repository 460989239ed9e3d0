#pragma once

#include "engine/Component.h"
#include "engine/Watched.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/RigidbodyInterpolation.h"

namespace engine {

class BodySlot;

/// Puts its object under the physics simulation: the colliders on it and below it move as one body.
/// The settings below take effect at the next physics step; velocities and forces act on the body at once.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    Watched<float> mass = 1.0f;  ///< kilograms (values below 1e-7 read as 1e-7)
    Watched<float> drag = 0.0f;  ///< linear damping: the velocity loses drag x step of itself per step
    Watched<float> angularDrag = 0.05f;  ///< the same for the angular velocity
    Watched<bool> useGravity = true;     ///< Physics::gravity pulls the body
    Watched<bool> isKinematic =
        false;  ///< moved only by its transform and MovePosition; pushes others, never pushed
    Watched<bool> detectCollisions = true;     ///< false: no contacts and no triggers for its colliders
    Watched<float> maxAngularVelocity = 7.0f;  ///< radians per second
    Watched<RigidbodyConstraints> constraints = RigidbodyConstraints::None;
    Watched<CollisionDetectionMode> collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation =
        RigidbodyInterpolation::None;  ///< kept; nothing is drawn between steps

    /// Metres per second, world axes.
    Vector3 velocity() const;
    /// Sets the velocity (frozen axes stay still) and wakes the body.
    void SetVelocity(const Vector3& value);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    /// Sets the angular velocity (frozen axes stay still) and wakes the body.
    void SetAngularVelocity(const Vector3& value);

    /// The body's position as the simulation holds it (a pending MovePosition included).
    Vector3 position() const;
    /// The body's rotation as the simulation holds it (a pending MoveRotation included).
    Quaternion rotation() const;
    /// Teleports the body (and its transform) there.
    void SetPosition(const Vector3& value);
    /// Turns the body (and its transform) to that rotation at once.
    void SetRotation(const Quaternion& value);
    /// Moves the body there in the next step: a kinematic body sweeps (and pushes with the speed that takes),
    /// a dynamic one is placed there.
    void MovePosition(const Vector3& value);
    /// Turns the body in the next step, as MovePosition moves it.
    void MoveRotation(const Quaternion& value);

    /// Pushes the body at its centre of mass (kinematic bodies ignore forces).
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// A force given in the body's own axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// A force at a world point: it also turns the body about its centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// Turns the body about a world axis (newton-metres for Force, radians per second for VelocityChange).
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A torque given in the body's own axes.
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    /// The centre of mass in the body's local frame (unscaled); computed from the colliders unless set.
    Vector3 centerOfMass() const;
    /// Fixes the centre of mass (local frame) from the next step on.
    void SetCenterOfMass(const Vector3& value);
    /// Goes back to the centre computed from the colliders.
    void ResetCenterOfMass();
    /// The centre of mass in the world.
    Vector3 worldCenterOfMass() const;
    /// The velocity of a world point moving with the body (linear plus angular part).
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    /// Puts the body to sleep until something touches it, a force wakes it or WakeUp.
    void Sleep();
    /// Wakes a sleeping body.
    void WakeUp();
    /// True while the simulation leaves the body at rest.
    bool IsSleeping() const;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    friend class PhysicsWorld;
    BodySlot* slot_ = nullptr;  // set while the world holds this body
    // Kept while the body is out of the world (its object hidden), and handed to it when it comes back.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_;
};

}  // namespace engine
