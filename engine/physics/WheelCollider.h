#pragma once

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class BodySlot;
class PhysicsWorld;

/// A wheel of a car: a ray from the suspension's top down the object's -y finds the ground, and the
/// suspension and tyre push the Rigidbody on a parent at the contact every physics step. It touches nothing
/// else (no contacts, not hit by rays). The top is `center` in the object's local space; the wheel hangs up
/// to `suspensionDistance` below it and rests at `suspensionSpring.targetPosition` of that travel.
class WheelCollider : public Collider {
public:
    WheelCollider();

    Vector3 center;                       ///< top of the suspension, local space
    float radius = 0.5f;                  ///< of the tyre
    float suspensionDistance = 0.3f;      ///< the suspension's travel, metres
    JointSpring suspensionSpring;         ///< 35000 N/m, 4500 N s/m, resting at half travel
    float forceAppPointDistance = 0.0f;   ///< height above the contact where the tyre pushes the car
    float mass = 20.0f;                   ///< of the wheel: its spin inertia while in the air
    float wheelDampingRate = 0.25f;       ///< spin lost in the air, per second
    WheelFrictionCurve forwardFriction;   ///< grip along the rolling direction
    WheelFrictionCurve sidewaysFriction;  ///< grip across it
    float motorTorque = 0.0f;             ///< newton-metres driving the wheel (negative backwards)
    float brakeTorque = 0.0f;             ///< newton-metres holding it (never drives)
    float steerAngle = 0.0f;              ///< degrees about the object's y axis

    /// True when the wheel touched the ground in the last step.
    bool isGrounded() const { return grounded_; }
    /// Turns per minute (rolling with the ground while grounded).
    float rpm() const { return rpm_; }
    /// The body mass this wheel carries (the body's mass shared by its wheels).
    float sprungMass() const { return sprungMass_; }
    /// Where the wheel's centre and rotation are now, steering and spin included, for the visible wheel.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    /// The ground contact of the last step; false (and `hit` untouched) while in the air.
    bool GetGroundHit(WheelHit& hit) const;

    Geometry geometry() const override;
    /// The box around the wheel as it hangs now.
    Bounds bounds() const override;

    /// Engine use, first pass of a step: looks for the ground below.
    void Probe(PhysicsWorld& world, BodySlot* body);
    /// Engine use, second pass: pushes the body with the suspension and the tyre.
    void ApplyForces(float dt, BodySlot* body, int wheelsOnBody, int groundedOnBody);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    /// The turn of the steering angle about the object's y axis.
    const Quaternion& SteerTurn() const;

    bool grounded_ = false;
    float compression_ = 0.0f;  // metres of travel pushed in from full extension
    float lastCompression_ = 0.0f;
    bool hadGround_ = false;
    WheelHit hit_;
    float rpm_ = 0.0f;
    float spinSpeed_ = 0.0f;  // radians per second
    float spinAngle_ = 0.0f;  // degrees
    float sprungMass_ = 0.0f;
    Vector3 probeDown_;  // the direction of this step's probe, which the forces that follow use again
    // The turn of the steering angle, remade only when the angle changes (a sine and cosine each time).
    mutable float steerTurnAngle_ = std::numeric_limits<float>::quiet_NaN();
    mutable Quaternion steerTurn_;
};

}  // namespace engine
