#pragma once

#include "engine/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/ForceMode2D.h"
#include "engine/physics2d/RigidbodyType2D.h"

namespace engine {

/// Puts its object under 2D physics: the colliders on it and below it move together as one body.
/// Angles are degrees about z, positive counter-clockwise; the body's pose is its transform's x, y and z
/// angle.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D value);
    /// True for a kinematic body; setting false makes the body dynamic.
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value);
    /// A body that is not simulated neither moves nor touches anything.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    /// Linear velocity in units per second.
    Vector2 velocity() const;
    void SetVelocity(const Vector2& value);
    /// Angular velocity in degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void SetAngularVelocity(float value);
    /// Linear damping; 0 keeps the speed.
    float drag() const { return drag_; }
    void SetDrag(float value);
    /// Angular damping that slows a spinning dynamic body.
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    /// Multiplier of Physics2D::gravity for this body.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float value);
    /// Mass of a dynamic body, whatever the size of its colliders (at least 0.0001).
    float mass() const { return mass_; }
    void SetMass(float value);
    /// Keeps a dynamic body from turning.
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool value);

    /// The body's position in the world (its transform's x and y).
    Vector2 position() const;
    /// The body's angle in degrees (its transform's z angle; a spinning body keeps counting past 360).
    float rotation() const;
    /// Moves the body to that position during the next step, sweeping through what lies between.
    void MovePosition(const Vector2& position);
    /// Turns the body to that angle during the next step.
    void MoveRotation(float angle);

    /// Pushes a dynamic body at its centre of mass.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    /// Pushes a dynamic body at a world point, which also turns it.
    void AddForceAtPosition(const Vector2& force, const Vector2& position,
                            ForceMode2D mode = ForceMode2D::Force);
    /// Turns a dynamic body.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    /// True while the body is simulated and not resting asleep.
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    friend class PhysicsWorld2D;
    void SettingsChanged();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool freezeRotation_ = false;
    // Motion kept while the body is not in the world (its object hidden), handed over when it comes back.
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
};

}  // namespace engine
