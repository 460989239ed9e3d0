/*
 * Turns pedal and steering inputs into wheel torques every physics step and moves the wheel models
 * afterwards. FixedUpdate takes its inputs from a script, an outside driver that set
 * externalInput, or the devices, limits them to their ranges, derives the engine speed from the
 * driven wheels, decides on a forward shift and then writes motor, brake and steering to the
 * WheelColliders. Gear changes run as a coroutine, and changingGear cuts the drive until one
 * completes. The steps share direction, currentGear and engineRPM, so their order matters.
 * VehicleSettings names the car that answers the devices.
 */
#include "sdk/vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "sdk/vehicle/MobileInput.h"
#include "sdk/vehicle/VehicleEvents.h"
#include "sdk/vehicle/VehicleSettings.h"

namespace sdk {

namespace {
// Below this many metres per second the car counts as standing: reverse may engage and the rest brake holds.
constexpr float kStandstill = 0.5f;
// A pedal pressed less than this is not pressed.
constexpr float kPedalDeadZone = 0.05f;
// A gear change that nobody finishes (its routine's owner went away) is given up after this long.
constexpr float kStuckShiftSeconds = 1.0f;
// Automatic forward shifts: up near the limiter, down once the lower gear would stay well below it.
constexpr float kShiftUpShare = 0.88f;
constexpr float kShiftDownShare = 0.7f;
}  // namespace

void CarController::Methods(engine::MethodTable<CarController>& m) {
    m.Add("StartEngine", &CarController::StartEngine);
    m.Add("KillEngine", &CarController::KillEngine);
    m.Add("ChangeGear", &CarController::ChangeGear);
}

void CarController::Awake() {
    if (runEngineAtAwake) engineRunning = true;
    FindWheels();
}

// Looks again for wheels that were added after Awake; FixedUpdate does the same for later ones.
void CarController::Start() {
    FindWheels();
}

// The first controllable car to be enabled claims the player's place; later ones leave it alone
// while it is taken.
void CarController::OnEnable() {
    VehicleSettings& settings = VehicleSettings::Instance();
    if (canControl && !settings.activePlayerVehicle()) settings.SetActivePlayerVehicle(this);
}

void CarController::OnDisable() {
    VehicleSettings& settings = VehicleSettings::Instance();
    if (settings.activePlayerVehicle() == this) settings.SetActivePlayerVehicle(nullptr);
    changingGear = false;
    ++gearRequest_;  // a change under way is dropped with the routines of a hidden object
}

void CarController::StartEngine() {
    engineRunning = true;
}

// Only the drive goes: UpdateEngine lets the revs fall and ApplyToWheels gives no motor torque,
// while brakes and steering go on working.
void CarController::KillEngine() {
    engineRunning = false;
}

// Each call takes a new request number, so of several overlapping changes only the latest takes
// effect. Until the delay is over, direction and currentGear keep their old values.
engine::Routine CarController::ChangingGear(int gear) {
    const int request = ++gearRequest_;
    requestedDirection_ = gear < 0 ? -1 : 1;
    changingGear = true;
    shiftStartedAt_ = engine::Time::time;
    co_await engine::WaitForSeconds(std::max(0.0f, gearShiftingDelay));
    // A superseded change leaves without clearing changingGear, because the flag now belongs to
    // the newer request.
    if (request != gearRequest_) co_return;
    if (gear < 0) {
        direction = -1;
        currentGear = 0;
    } else {
        direction = 1;
        // A gear past the last ratio becomes the top one: with five ratios, 9 gives 4. An empty
        // list gives 0.
        currentGear = std::clamp(gear, 0, std::max(0, static_cast<int>(gearRatios.size()) - 1));
    }
    changingGear = false;
}

void CarController::ChangeGear(int gear) {
    StartCoroutine(ChangingGear(gear));
}

// A positive throttle is the gas pedal and a negative one the brake pedal, as FixedUpdate splits
// it. The values hold until they are set again or cleared. Values that are not finite become 0,
// since clamp alone would let a NaN through.
void CarController::SetScriptedInput(float throttle, float steer) {
    scripted_ = true;
    scriptedThrottle_ = std::isfinite(throttle) ? std::clamp(throttle, -1.0f, 1.0f) : 0.0f;
    scriptedSteer_ = std::isfinite(steer) ? std::clamp(steer, -1.0f, 1.0f) : 0.0f;
}

void CarController::ClearScriptedInput() {
    scripted_ = false;
    scriptedThrottle_ = scriptedSteer_ = 0.0f;
    throttleInput = brakeInput = steerInput = handbrakeInput = 0.0f;
}

engine::Rigidbody* CarController::rigidbody() const {
    return GetComponent<engine::Rigidbody>();
}

float CarController::ForwardSpeed() const {
    const engine::Rigidbody* body = rigidbody();
    return body ? engine::Vector3::Dot(body->velocity(), transform()->forward()) : 0.0f;
}

// The limit moves from steerAngle to highspeedsteerAngle as speed (km/h, taken in FixedUpdate)
// rises. With 40 and 10 degrees and a threshold of 100 km/h, 50 km/h allows 25 degrees. A
// threshold of zero or less skips the division and uses the high-speed angle.
float CarController::CurrentSteerLimit() const {
    if (highspeedsteerAngleAtspeed <= 0.0f) return highspeedsteerAngle;
    return engine::Mathf::Lerp(steerAngle, highspeedsteerAngle, speed / highspeedsteerAngleAtspeed);
}

std::array<engine::WheelCollider*, 4> CarController::Wheels() const {
    return {frontLeftWheel.get(), frontRightWheel.get(), rearLeftWheel.get(), rearRightWheel.get()};
}

bool CarController::IsFront(const engine::WheelCollider* wheel) const {
    return wheel && (wheel == frontLeftWheel.get() || wheel == frontRightWheel.get());
}

float CarController::Wheelbase() const {
    auto axleZ = [this](const engine::WheelCollider* a, const engine::WheelCollider* b, float& z) {
        int n = 0;
        z = 0.0f;
        for (const engine::WheelCollider* w : {a, b})
            if (w) {
                z += transform()->InverseTransformPoint(w->transform()->TransformPoint(w->center)).z;
                ++n;
            }
        if (n) z /= static_cast<float>(n);
        return n > 0;
    };
    float front = 0.0f;
    float rear = 0.0f;
    if (!axleZ(frontLeftWheel.get(), frontRightWheel.get(), front) ||
        !axleZ(rearLeftWheel.get(), rearRightWheel.get(), rear))
        return 2.5f;
    const float base = std::fabs(front - rear);
    return base > 0.1f ? base : 2.5f;
}

bool CarController::IsPlayerVehicle() const {
    return VehicleSettings::Instance().activePlayerVehicle() == this;
}

// Fills only the empty slots, so wheels assigned by hand stay. A wheel goes to the slot of the
// quarter it lies in, and the first one found there keeps it.
void CarController::FindWheels() {
    if (frontLeftWheel && frontRightWheel && rearLeftWheel && rearRightWheel) return;
    const auto known = Wheels();
    for (engine::WheelCollider* wheel : GetComponentsInChildren<engine::WheelCollider>(true)) {
        // A wheel already assigned must not fill a second slot, even if it lies in another
        // quarter.
        if (std::find(known.begin(), known.end(), wheel) != known.end()) continue;
        const engine::Vector3 local =
            transform()->InverseTransformPoint(wheel->transform()->TransformPoint(wheel->center));
        engine::Ref<engine::WheelCollider>& slot = local.z >= 0.0f
                                                       ? (local.x < 0.0f ? frontLeftWheel : frontRightWheel)
                                                       : (local.x < 0.0f ? rearLeftWheel : rearRightWheel);
        if (!slot) slot = wheel;
    }
}

// Runs until a Rigidbody has been found and then once only, so a later change to
// centerOfMassOffset has no effect while the flag is set.
void CarController::ApplyCenterOfMass() {
    if (centerOfMassApplied_) return;
    engine::Rigidbody* body = rigidbody();
    if (!body) return;
    body->ResetCenterOfMass();
    body->SetCenterOfMass(body->centerOfMass() + centerOfMassOffset);
    centerOfMassApplied_ = true;
}

void CarController::FixedUpdate() {
    engine::Rigidbody* body = rigidbody();
    if (!body) return;
    const float dt = engine::Time::fixedDeltaTime;
    FindWheels();
    ApplyCenterOfMass();
    speed = body->velocity().magnitude() * 3.6f;
    // While the flag is set the car has no drive and starts no automatic shift, so a change that
    // was never finished would leave it coasting. The gear stays as it was.
    if (changingGear && engine::Time::time - shiftStartedAt_ > gearShiftingDelay + kStuckShiftSeconds)
        changingGear = false;

    if (scripted_ && canControl) {
        // The script's pedal is the on-screen one: after a gear choice it drives in the chosen gear. A car
        // taken from the player reads the controls no more, the script's among them.
        ApplyPedals(std::max(scriptedThrottle_, 0.0f), std::max(-scriptedThrottle_, 0.0f),
                    !semiAutomaticGear);
        steerInput = scriptedSteer_;
        handbrakeInput = 0.0f;
    } else if (!externalInput) {
        ReadDevices();
    }
    // Outside drivers write these fields directly, so the limits are applied here, after every
    // source and before the first use. The finite test comes first because clamp passes a NaN on.
    throttleInput = std::isfinite(throttleInput) ? std::clamp(throttleInput, 0.0f, 1.0f) : 0.0f;
    brakeInput = std::isfinite(brakeInput) ? std::clamp(brakeInput, 0.0f, 1.0f) : 0.0f;
    steerInput = std::isfinite(steerInput) ? std::clamp(steerInput, -1.0f, 1.0f) : 0.0f;
    handbrakeInput = std::isfinite(handbrakeInput) ? std::clamp(handbrakeInput, 0.0f, 1.0f) : 0.0f;

    // The shift decision needs this step's engine speed, and the wheels need both.
    UpdateEngine(dt);
    ShiftForwardGears();
    ApplyToWheels(dt);
}

void CarController::ReadDevices() {
    if (!canControl) {
        // A car taken from the player stays where it is put.
        throttleInput = brakeInput = steerInput = 0.0f;
        handbrakeInput = 1.0f;
        return;
    }
    const VehicleSettings& settings = VehicleSettings::Instance();
    const CarController* player = settings.activePlayerVehicle();
    // Another car is the player's, so this one rolls freely without the handbrake. With no player
    // vehicle registered, the car goes on and reads the devices.
    if (player && player != this) {
        throttleInput = brakeInput = steerInput = handbrakeInput = 0.0f;
        return;
    }
    float gas = MobileInput::gas;
    float brake = MobileInput::brake;
    float handbrake = MobileInput::handbrake;
    float steer = 0.0f;
    switch (settings.mobileController) {
        case MobileController::TouchScreen:
            steer = MobileInput::steerRight - MobileInput::steerLeft;
            break;
        case MobileController::Gyro:
            steer = engine::Input::acceleration().x * settings.gyroSensitivity;
            break;
        case MobileController::SteeringWheel:
            steer = MobileInput::steeringWheel;
            break;
    }
    if (settings.useKeyboard) {
        const float vertical = engine::Input::GetAxis("Vertical");
        const float horizontal = engine::Input::GetAxis("Horizontal");
        // Keyboard and touch pedals combine by the stronger one. The axis is signed, so -1 leaves
        // gas as it was and presses the brake fully; a horizontal key replaces the touch steering
        // instead.
        gas = std::max(gas, vertical);
        brake = std::max(brake, -vertical);
        if (horizontal != 0.0f) steer = horizontal;
        if (engine::Input::GetKey("space")) handbrake = 1.0f;
    }
    ApplyPedals(gas, brake, !semiAutomaticGear);
    steerInput = std::isfinite(steer) ? std::clamp(steer, -1.0f, 1.0f) : 0.0f;
    handbrakeInput = handbrake;
}

// With automatic reverse the pedals mean directions. In reverse they swap: the brake pedal drives
// backwards and the gas pedal brakes. Holding the brake at 5 m/s forward first slows the car, and
// below 0.5 m/s asks for reverse.
void CarController::ApplyPedals(float gas, float brake, bool automaticReverse) {
    if (!automaticReverse) {
        throttleInput = gas;
        brakeInput = brake;
        return;
    }
    const float v = ForwardSpeed();
    if (direction > 0) {
        throttleInput = gas;
        brakeInput = brake;
        // The changingGear test matters because every ChangeGear call replaces the one before and
        // restarts its delay; asked again each step, the change would never finish.
        if (brake > 0.1f && gas < 0.1f && v < kStandstill && !changingGear) ChangeGear(-1);
    } else {
        throttleInput = brake;
        brakeInput = gas;
        if (gas > 0.1f && brake < 0.1f && v > -kStandstill && !changingGear) ChangeGear(0);
    }
}

// Without any ratios the gearbox counts as 1. The sign of the drive comes from direction in
// ApplyToWheels.
float CarController::GearRatio() const {
    if (direction < 0) return reverseGearRatio;
    if (gearRatios.empty()) return 1.0f;
    return gearRatios[static_cast<std::size_t>(
        std::clamp(currentGear, 0, static_cast<int>(gearRatios.size()) - 1))];
}

bool CarController::Driven(const engine::WheelCollider* wheel) const {
    if (!wheel) return false;
    const bool front = IsFront(wheel);
    switch (wheelDrive) {
        case WheelDrive::FrontWheels:
            return front;
        case WheelDrive::RearWheels:
            return !front;
        case WheelDrive::AllWheels:
            return true;
    }
    return false;
}

// Reads wheels and their roles once per step for UpdateEngine and ApplyToWheels. Indices follow
// Wheels(), the first two being the front, and the rules must change together with IsFront and
// Driven.
CarController::Mounted CarController::MountedWheels() const {
    Mounted m;
    m.wheel = Wheels();
    for (std::size_t i = 0; i < m.wheel.size(); ++i) {
        const engine::WheelCollider* wheel = m.wheel[i];
        // What IsFront and Driven answer, from the handles read once.
        const bool front = wheel && (wheel == m.wheel[0] || wheel == m.wheel[1]);
        m.front[i] = front;
        m.driven[i] = wheel && (wheelDrive == WheelDrive::AllWheels ||
                                (wheelDrive == WheelDrive::FrontWheels && front) ||
                                (wheelDrive == WheelDrive::RearWheels && !front));
    }
    return m;
}

// Gives the share of maxEngineTorque at this engine speed: 0.6 at rest, 1 at the peak and 0.7 at
// maxEngineRPM. With the peak at 4000 and the maximum at 7000, 2000 gives 0.8 and 5500 gives 0.85.
float CarController::TorqueCurve(float rpm) const {
    const float peak = std::max(maxEngineTorqueAtRPM, 1.0f);
    if (rpm <= peak) return 0.6f + 0.4f * std::max(rpm, 0.0f) / peak;
    const float span = std::max(maxEngineRPM - peak, 1.0f);
    return std::max(0.0f, 1.0f - 0.3f * (rpm - peak) / span);
}

void CarController::UpdateEngine(float dt) {
    float wheelRPM = 0.0f;
    int driven = 0;
    const Mounted m = MountedWheels();
    for (std::size_t i = 0; i < m.wheel.size(); ++i)
        if (m.driven[i]) {
            // Absolute values let reverse count as well, and keep wheels spinning opposite ways
            // from cancelling out.
            wheelRPM += std::fabs(m.wheel[i]->rpm());
            ++driven;
        }
    if (driven) wheelRPM /= static_cast<float>(driven);
    if (!engineRunning) {
        engineRPM = engine::Mathf::MoveTowards(engineRPM, 0.0f, 4000.0f * dt);
        return;
    }
    if (NGear || changingGear) {
        // Declutched: the engine revs freely with the pedal.
        const float free = minEngineRPM + throttleInput * (maxEngineRPM - minEngineRPM) * 0.6f;
        engineRPM = engine::Mathf::MoveTowards(engineRPM, free, 6000.0f * dt);
        return;
    }
    // In gear the wheels set the revs, and idle is the floor. Wheels at 500 with ratios 2 and 3.5
    // give 3500. There is no upper limit here; ApplyToWheels cuts the motor at maxEngineRPM.
    engineRPM = std::max(minEngineRPM, wheelRPM * GearRatio() * finalRatio);
}

void CarController::ShiftForwardGears() {
    const int gears = static_cast<int>(gearRatios.size());
    if (direction < 0 || changingGear || NGear || !engineRunning || gears < 2) return;
    currentGear = std::clamp(currentGear, 0, gears - 1);
    const float limit = maxEngineRPM;
    if (currentGear < gears - 1 && engineRPM > kShiftUpShare * limit && throttleInput > 0.1f) {
        ChangeGear(currentGear + 1);
    } else if (currentGear > 0) {
        const float ratio = gearRatios[static_cast<std::size_t>(currentGear)];
        const float lower = gearRatios[static_cast<std::size_t>(currentGear - 1)];
        // Predicts the revs in the lower gear: 3000 with ratios 1.5 and 2 would become 4000, below
        // 70% of 7000, so it shifts down. Right after an upshift the prediction is about the revs
        // that caused it, at least 88%, so the gears do not hunt.
        if (ratio > 0.0f && engineRPM * lower / ratio < kShiftDownShare * limit) ChangeGear(currentGear - 1);
    }
}

void CarController::ApplyToWheels(float dt) {
    const float v = ForwardSpeed();
    const bool engaged = engineRunning && !NGear && !changingGear;
    const Mounted m = MountedWheels();
    int drivenCount = 0;
    for (bool driven : m.driven) drivenCount += driven ? 1 : 0;

    float motor = 0.0f;
    if (engaged && throttleInput > kPedalDeadZone && engineRPM < maxEngineRPM && drivenCount > 0) {
        const float limit = direction > 0 ? maxSpeed : maxReverseSpeed;
        const float along = v * static_cast<float>(direction) * 3.6f;  // km/h in the gear's direction
        // Drive fades over the last 5 km/h before the limit: at 97.5 of 100 half is left, at 100
        // none.
        const float fade = engine::Mathf::Clamp01((limit - along) / 5.0f);
        // The torque is shared equally among the driven wheels, and direction makes it negative in
        // reverse. A torque of 300 at full pedal and peak revs, with ratios 2 and 3.5 and two
        // driven wheels, gives 1050 each.
        motor = maxEngineTorque * TorqueCurve(engineRPM) * throttleInput * GearRatio() * finalRatio * fade *
                static_cast<float>(direction) / static_cast<float>(drivenCount);
    }
    const bool coasting = throttleInput <= kPedalDeadZone;
    const bool resting = coasting && std::fabs(v) < kStandstill;

    const float target = steerInput * CurrentSteerLimit();
    // The wheels turn at a limited rate, so a jump in steerInput takes several steps: 100 degrees
    // per second at 0.02 s moves them 2 degrees.
    appliedSteer_ = engine::Mathf::MoveTowards(appliedSteer_, target, std::max(steeringSpeed, 0.0f) * dt);

    for (std::size_t i = 0; i < m.wheel.size(); ++i) {
        engine::WheelCollider* wheel = m.wheel[i];
        if (!wheel) continue;
        const bool front = m.front[i];
        float brake = brakeInput * brakeTorque;
        // Lifting off the pedal in gear adds engine braking to the driven wheels; during a gear
        // change it is absent.
        if (m.driven[i] && engaged && coasting) brake += engineBrakingTorque;
        if (!front) brake += handbrakeInput * handbrakeTorque;
        // Holds a nearly stopped car in place. It is a minimum, so a harder brake is not
        // increased.
        if (resting) brake = std::max(brake, restBrakeTorque);
        // Written even when zero, so that no torque from an earlier step stays on the wheel.
        wheel->motorTorque = m.driven[i] ? motor : 0.0f;
        wheel->brakeTorque = std::max(brake, 0.0f);
        if (front) wheel->steerAngle = appliedSteer_;
    }
}

void CarController::LateUpdate() {
    const std::pair<engine::WheelCollider*, engine::Transform*> pairs[] = {
        {frontLeftWheel.get(), frontLeftWheelModel.get()},
        {frontRightWheel.get(), frontRightWheelModel.get()},
        {rearLeftWheel.get(), rearLeftWheelModel.get()},
        {rearRightWheel.get(), rearRightWheelModel.get()},
    };
    // Copies each wheel's physics pose to its visible model; a pair lacking either one is skipped.
    for (const auto& [wheel, model] : pairs) {
        if (!wheel || !model) continue;
        engine::Vector3 position;
        engine::Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        model->SetPositionAndRotation(position, rotation);
    }
}

// The count rises for every car, since Autopilot compares it with the count at its start to tell a
// blocked car from a stalled one. Only the player's car raises the event.
void CarController::OnCollisionEnter(const engine::Collision& collision) {
    ++collisionCount_;
    if (IsPlayerVehicle()) VehicleEvents::playerCollision.Invoke(this, collision);
}

}  // namespace sdk
