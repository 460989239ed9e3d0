#pragma once

#include <array>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "sdk/vehicle/WheelDrive.h"

namespace engine {
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace sdk {

/// Drives a car: a Rigidbody on this object with four WheelColliders below it. Every physics step it takes
/// the pedals and the steering from the on-screen controls and the keyboard (when this car is the player's),
/// from code (`externalInput`) or from the play script, runs the engine through the gearbox to the driven
/// wheels, steers the front wheels and brakes.
///
/// Gears: `currentGear` counts forward gears from 0 (first); `direction` is 1 in a forward gear and -1 in
/// reverse. Forward gears always shift up and down by themselves. In the automatic mode the brake pedal held
/// at a standstill also engages reverse, where the pedals swap roles (the brake pedal drives backwards, the
/// accelerator brakes) until the accelerator at a standstill engages first gear again. In the semi-automatic
/// mode only ChangeGear chooses between forward and reverse, and the pedals keep their roles.
class CarController : public engine::MonoBehaviour {
    ENGINE_METHODS(CarController)

public:
    // The wheels; found among the children by their place under the car when left unset.
    engine::Ref<engine::WheelCollider> frontLeftWheel;   ///< steers
    engine::Ref<engine::WheelCollider> frontRightWheel;  ///< steers
    engine::Ref<engine::WheelCollider> rearLeftWheel;    ///< takes the handbrake
    engine::Ref<engine::WheelCollider> rearRightWheel;   ///< takes the handbrake
    // Visible wheel models, placed on their wheel's pose every frame when set.
    engine::Ref<engine::Transform> frontLeftWheelModel;   ///< shows frontLeftWheel
    engine::Ref<engine::Transform> frontRightWheelModel;  ///< shows frontRightWheel
    engine::Ref<engine::Transform> rearLeftWheelModel;    ///< shows rearLeftWheel
    engine::Ref<engine::Transform> rearRightWheelModel;   ///< shows rearRightWheel

    /// The player may drive it; while clear the car ignores the controls and holds its handbrake.
    bool canControl = true;
    /// Starts the engine when the car wakes.
    bool runEngineAtAwake = true;
    /// The engine turns; a stopped engine drives nothing (the brakes still work).
    bool engineRunning = false;

    WheelDrive wheelDrive = WheelDrive::RearWheels;  ///< the wheels the engine turns
    float maxEngineTorque = 250.0f;                  ///< newton-metres at the peak of the torque curve
    float maxEngineTorqueAtRPM = 4000.0f;            ///< where the curve peaks
    float minEngineRPM = 800.0f;                     ///< idle; below it the clutch slips
    float maxEngineRPM = 6500.0f;                    ///< the rev limiter
    float engineBrakingTorque = 60.0f;               ///< per driven wheel while the accelerator is up in gear

    std::vector<float> gearRatios{3.2f, 2.1f, 1.5f, 1.15f, 0.92f};  ///< forward gears, first to last
    float reverseGearRatio = 3.4f;                                  ///< the reverse gear
    float finalRatio = 3.4f;                                        ///< the differential, after every gear
    float gearShiftingDelay = 0.2f;  ///< seconds without drive while a gear changes
    bool semiAutomaticGear = false;  ///< forward and reverse chosen only by ChangeGear
    bool NGear = false;              ///< neutral: the engine drives no wheel
    int currentGear = 0;             ///< forward gear, 0 is first (also 0 while in reverse)
    int direction = 1;               ///< 1 forward gears, -1 reverse
    bool changingGear = false;       ///< a gear change is under way

    float maxSpeed = 160.0f;          ///< km/h, forwards
    float maxReverseSpeed = 30.0f;    ///< km/h, backwards
    float brakeTorque = 2500.0f;      ///< per wheel at a full brake pedal
    float handbrakeTorque = 5000.0f;  ///< per rear wheel at a full handbrake
    float restBrakeTorque = 600.0f;   ///< per wheel, holding a nearly stopped car while no pedal drives it

    float steerAngle = 38.0f;                   ///< degrees of front-wheel lock at a standstill
    float highspeedsteerAngle = 12.0f;          ///< degrees of lock at `highspeedsteerAngleAtspeed` and above
    float highspeedsteerAngleAtspeed = 100.0f;  ///< km/h
    float steeringSpeed = 160.0f;               ///< degrees per second the front wheels turn at most
    /// Added to the centre of mass the colliders give (car space): a lower centre keeps the car on its
    /// wheels.
    engine::Vector3 centerOfMassOffset{0.0f, -0.3f, 0.0f};

    /// When set, the car reads no device and drives from the four inputs below as code writes them.
    bool externalInput = false;
    float throttleInput = 0.0f;   ///< 0..1, drives the engine in the current gear's direction
    float brakeInput = 0.0f;      ///< 0..1
    float steerInput = 0.0f;      ///< -1 (full left) .. 1 (full right) of the lock at the current speed
    float handbrakeInput = 0.0f;  ///< 0..1

    /// km/h, whatever the direction.
    float speed = 0.0f;
    /// The engine's turns per minute.
    float engineRPM = 0.0f;

    /// Starts the engine (reached by name too: "StartEngine").
    void StartEngine();
    /// Stops the engine; the car then only rolls and brakes.
    void KillEngine();

    /// Changes to `gear` (-1 reverse, 0 first, 1 second ...) after `gearShiftingDelay`, without drive
    /// meanwhile. A later change wins over one still under way.
    engine::Routine ChangingGear(int gear);
    /// Starts ChangingGear on this car.
    void ChangeGear(int gear);
    /// 1 for a forward gear, -1 for reverse: the gear being changed to while a change is under way, else
    /// `direction`.
    int chosenDirection() const { return changingGear ? requestedDirection_ : direction; }

    /// Drives as the play script does: the on-screen pedals as one signed pedal (-1..1; negative brakes, and
    /// in the automatic mode at a standstill engages reverse and drives backwards) and a steering input,
    /// until cleared. Like the on-screen pedals they move the car only while it takes control (`canControl`).
    void SetScriptedInput(float throttle, float steer);
    /// Gives the car back to its usual inputs (with no pedal held).
    void ClearScriptedInput();
    /// True while the play script's pedal and steering drive the car.
    bool scripted() const { return scripted_; }

    /// The body this car drives (on this object), or null.
    engine::Rigidbody* rigidbody() const;
    /// Metres per second along the car's forward axis (negative while rolling backwards).
    float ForwardSpeed() const;
    /// The front wheels' lock allowed at the current speed, in degrees.
    float CurrentSteerLimit() const;
    /// Front to rear axle distance in metres (from the wheels' places; 2.5 without wheels).
    float Wheelbase() const;
    /// Collisions the car has started since it was created.
    int collisionCount() const { return collisionCount_; }
    /// True when this is the vehicle the player drives now.
    bool IsPlayerVehicle() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    std::array<engine::WheelCollider*, 4> Wheels() const;
    bool IsFront(const engine::WheelCollider* wheel) const;
    void FindWheels();
    void ApplyCenterOfMass();
    void ReadDevices();
    void ApplyPedals(float gas, float brake, bool automaticReverse);
    void ShiftForwardGears();
    void UpdateEngine(float dt);
    void ApplyToWheels(float dt);
    float TorqueCurve(float rpm) const;
    float GearRatio() const;
    bool Driven(const engine::WheelCollider* wheel) const;
    /// The four wheels with their axle and drive, looked up once for a step's loops over them.
    struct Mounted {
        std::array<engine::WheelCollider*, 4> wheel;
        std::array<bool, 4> front;
        std::array<bool, 4> driven;
    };
    Mounted MountedWheels() const;

    bool scripted_ = false;
    float scriptedThrottle_ = 0.0f;
    float scriptedSteer_ = 0.0f;
    float appliedSteer_ = 0.0f;   // degrees at the front wheels now
    int gearRequest_ = 0;         // the latest ChangingGear call; older ones give way
    int requestedDirection_ = 1;  // the direction of the gear that call changes to
    float shiftStartedAt_ = 0.0f;
    int collisionCount_ = 0;
    bool centerOfMassApplied_ = false;
};

}  // namespace sdk
