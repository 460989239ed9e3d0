#include "sdk/vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "sdk/vehicle/CarController.h"

namespace sdk {

namespace {
// The car counts as still below these speeds (metres and radians per second).
constexpr float kStillSpeed = 0.05f;
constexpr float kStillTurn = 0.05f;
// Seconds of stillness that end the final stop, and that mean a collision has stopped the car.
constexpr float kRestSeconds = 0.2f;
constexpr float kBlockedSeconds = 1.0f;
// A car that crawls below this speed for this long is held by something (the game stopping it at a win, a
// barrier it leans on) and counts as stopped too.
constexpr float kStalledSpeed = 0.3f;
constexpr float kStalledSeconds = 3.0f;
// The final stop gives up waiting for stillness after this long (a car on something that moves).
constexpr float kMaxStoppingSeconds = 5.0f;
// The slowest speed planned on the way, so that the car does not stall short of the point.
constexpr float kCreepSpeed = 0.8f;
// Beyond this distance a point behind the car is reached by turning round rather than reversing.
constexpr float kReverseRange = 12.0f;
// How far the car backs off before it tries again, and how near the point counts as passing it.
constexpr float kRetreatDistance = 4.0f;
constexpr float kPassRange = 2.5f;
// Pure pursuit looks at least this far ahead, so the steering calms down close to the point.
constexpr float kMinLookAhead = 1.5f;
// A point nearer the turning centre than this share of the full-lock radius needs a back-off; one is over
// once the point is this much farther out.
constexpr float kTightCircle = 0.95f;
constexpr float kRoomyCircle = 1.3f;
}  // namespace

void Autopilot::BeginAlong(const engine::Vector3& target, const engine::Vector3& along) {
    Begin(target);
    engine::Vector3 flat = engine::Vector3::ProjectOnPlane(along, engine::Vector3::up());
    line_ = flat.magnitude() > 1e-4f ? flat.normalized() : engine::Vector3::zero();
    if (!active_ || line_.sqrMagnitude() == 0.0f) return;
    // Along a line the car goes in the way it faces it: nose first when it faces along the line, backing in
    // when it faces the other way.
    approachDirection_ = engine::Vector3::Dot(transform()->forward(), line_) >= 0.0f ? 1 : -1;
}

void Autopilot::Begin(const engine::Vector3& target) {
    if (active_) Release();
    target_ = target;
    line_ = engine::Vector3::zero();
    outcome_ = Outcome::Driving;
    stopReason_ = Outcome::Arrived;
    mode_ = Mode::Approach;
    retreats_ = 0;
    elapsed_ = stillFor_ = slowFor_ = stoppingFor_ = 0.0f;
    CarController* car = GetComponent<CarController>();
    if (!car || !car->rigidbody() || !isActiveAndEnabled()) {
        outcome_ = Outcome::NoCar;
        return;
    }
    if (!car->canControl) {
        outcome_ = Outcome::NoControl;
        return;
    }
    if (car->scripted()) car->ClearScriptedInput();
    hadExternalInput_ = car->externalInput;
    car->externalInput = true;
    startDirection_ = car->direction;
    startCollisions_ = car->collisionCount();
    const engine::Vector3 to =
        engine::Vector3::ProjectOnPlane(target_ - transform()->position(), engine::Vector3::up());
    const float lz = engine::Vector3::Dot(to, transform()->forward());
    approachDirection_ = lz >= -0.5f || to.magnitude() > kReverseRange ? 1 : -1;
    active_ = true;
}

void Autopilot::Stop(Outcome outcome) {
    if (!active_) {
        if (outcome_ == Outcome::Driving) outcome_ = outcome;
        return;
    }
    if (mode_ == Mode::Stopping || mode_ == Mode::Held) return;
    mode_ = Mode::Stopping;
    stopReason_ = outcome;
    stoppingFor_ = 0.0f;
}

float Autopilot::DistanceToTarget() const {
    engine::Vector3 to = target_ - transform()->position();
    to.y = 0.0f;
    return to.magnitude();
}

const char* Autopilot::Describe(Outcome outcome) {
    switch (outcome) {
        case Outcome::Driving:
            return "still driving";
        case Outcome::Arrived:
            return "arrived";
        case Outcome::Blocked:
            return "stopped by a collision";
        case Outcome::Stalled:
            return "stalled: it barely moved however it was driven";
        case Outcome::Missed:
            return "could not line up with the point";
        case Outcome::TimedOut:
            return "out of time";
        case Outcome::NoCar:
            return "no car to drive";
        case Outcome::NoControl:
            return "the car does not take control";
    }
    return "";
}

std::string Autopilot::Report() const {
    const engine::Vector3 p = transform()->position();
    std::string text = fmt::format("rest at ({:.2f}, {:.2f}, {:.2f}), {:.2f} m from target", p.x, p.y, p.z,
                                   DistanceToTarget());
    if (outcome_ != Outcome::Arrived) text += fmt::format(" ({})", Describe(outcome_));
    return text;
}

void Autopilot::FixedUpdate() {
    if (!active_) return;
    CarController* car = GetComponent<CarController>();
    if (!car || !car->rigidbody()) {
        active_ = false;
        outcome_ = Outcome::NoCar;
        return;
    }
    const float dt = engine::Time::fixedDeltaTime;
    elapsed_ += dt;
    if (!car->canControl && mode_ != Mode::Held) LetGo(*car);
    Drive(*car, dt);
}

void Autopilot::LetGo(CarController& car) {
    // A stop already under way ends as it was going to; anything else ends because the car was taken.
    if (mode_ != Mode::Stopping) stopReason_ = Outcome::NoControl;
    mode_ = Mode::Held;
    stoppingFor_ = 0.0f;
    car.externalInput = hadExternalInput_;
    car.throttleInput = car.brakeInput = car.steerInput = car.handbrakeInput = 0.0f;
}

void Autopilot::OnDisable() {
    if (!active_) return;
    Release();
    outcome_ = Outcome::NoCar;
}

void Autopilot::Release() {
    active_ = false;
    CarController* car = GetComponent<CarController>();
    // A car let go of is the game's: neither its inputs nor its gear are the autopilot's to touch.
    if (!car || mode_ == Mode::Held) return;
    car->externalInput = hadExternalInput_;
    car->throttleInput = car->brakeInput = car->steerInput = car->handbrakeInput = 0.0f;
    if (car->direction != startDirection_ && car->isActiveAndEnabled())
        car->ChangeGear(startDirection_ > 0 ? 0 : -1);
}

void Autopilot::Drive(CarController& car, float dt) {
    const engine::Rigidbody& body = *car.rigidbody();
    const bool still =
        body.velocity().magnitude() < kStillSpeed && body.angularVelocity().magnitude() < kStillTurn;
    stillFor_ = still ? stillFor_ + dt : 0.0f;
    slowFor_ = body.velocity().magnitude() < kStalledSpeed ? slowFor_ + dt : 0.0f;

    if (mode_ == Mode::Held) {
        stoppingFor_ += dt;
        if (stillFor_ >= kRestSeconds || stoppingFor_ >= kMaxStoppingSeconds) {
            Release();
            outcome_ = stopReason_;
        }
        return;
    }
    if (mode_ == Mode::Stopping) {
        stoppingFor_ += dt;
        car.throttleInput = 0.0f;
        car.brakeInput = 1.0f;
        if (stillFor_ >= kRestSeconds || stoppingFor_ >= kMaxStoppingSeconds) {
            Release();
            outcome_ = stopReason_;
        }
        return;
    }
    if (elapsed_ >= maxSeconds) return Stop(Outcome::TimedOut);
    if (car.collisionCount() > startCollisions_ && stillFor_ >= kBlockedSeconds)
        return Stop(Outcome::Blocked);
    if (slowFor_ >= kStalledSeconds)
        return Stop(car.collisionCount() > startCollisions_ ? Outcome::Blocked : Outcome::Stalled);

    engine::Vector3 forward = transform()->forward();
    forward.y = 0.0f;
    forward = forward.normalized();
    const engine::Vector3 right = engine::Vector3::Cross(engine::Vector3::up(), forward);
    engine::Vector3 to = target_ - transform()->position();
    to.y = 0.0f;
    const float d = to.magnitude();
    // Along a line, steer for a point ahead on it rather than for the target, until the target is that close.
    engine::Vector3 aim = to;
    if (line_.sqrMagnitude() > 0.0f) {
        const float along = -engine::Vector3::Dot(to, line_);  // negative before the target
        const float ahead = std::min(along + std::max(lineLookAhead, 0.5f), 0.0f);
        aim = to + line_ * ahead;
    }
    const float lx = engine::Vector3::Dot(aim, right);
    const float lz = engine::Vector3::Dot(aim, forward);

    // Leaving a back-off asks for more room than starting one, so that the two do not take turns.
    const bool reachable = Reachable(car, lx, lz, mode_ == Mode::Retreat ? kRoomyCircle : kTightCircle);
    if (mode_ == Mode::Retreat) {
        // Back off until there is room to line up again. While the point lies inside the tightest circle the
        // car can drive, the opposite lock on the way back turns its nose towards the point.
        if (d >= kRetreatDistance && reachable) {
            mode_ = Mode::Approach;
        } else {
            car.steerInput = reachable ? 0.0f : (lx < 0.0f ? 1.0f : -1.0f);
            SetPedals(car, -approachDirection_, reverseSpeed);
            return;
        }
    }
    if (!reachable && d > arriveDistance) {
        if (retreats_ >= maxRetreats) return Stop(d <= passDistance ? Outcome::Arrived : Outcome::Missed);
        ++retreats_;
        mode_ = Mode::Retreat;
        return;
    }
    Approach(car, lx, lz, d);
}

bool Autopilot::Reachable(const CarController& car, float lx, float lz, float share) const {
    // The car turns about a point beside its rear axle; a point closer to that centre than the radius of the
    // full lock cannot be driven onto without backing off first.
    const float wheelbase = car.Wheelbase();
    const float lock = std::clamp(car.steerAngle, 1.0f, 80.0f) * engine::Mathf::Deg2Rad;
    const float radius = wheelbase / std::tan(lock);
    const float side = lx < 0.0f ? -1.0f : 1.0f;
    const float dx = lx - side * radius;
    const float dz = lz + 0.5f * wheelbase;
    return std::sqrt(dx * dx + dz * dz) >= share * radius;
}

void Autopilot::Approach(CarController& car, float lx, float lz, float d) {
    const int dir = approachDirection_;
    if (d <= arriveDistance) return Stop(Outcome::Arrived);
    const bool passed = lz * static_cast<float>(dir) < 0.0f && d < kPassRange;
    if (passed) {
        if (d <= passDistance) return Stop(Outcome::Arrived);
        if (retreats_ >= maxRetreats) return Stop(Outcome::Missed);
        ++retreats_;
        mode_ = Mode::Retreat;
        car.steerInput = 0.0f;
        SetPedals(car, -dir, reverseSpeed);
        return;
    }

    // Pure pursuit from the rear axle, which moves along the car's heading: the arc through the point.
    // Backing up, the front wheels steer the same way for a point on the same side, since the car turns about
    // the same centre.
    const float wheelbase = car.Wheelbase();
    const float rz = lz + 0.5f * wheelbase;
    const float along = dir > 0 ? rz : -rz;  // how far the point lies ahead of the rear axle on the way
    const float alpha = std::atan2(lx, along);
    float steer;
    if (along < kMinLookAhead && d < kPassRange) {
        // Backing up, the rear axle passes the point before the centre does: hold the wheels straight for
        // the last stretch rather than chase a point that is now beside it.
        steer = 0.0f;
    } else if (std::fabs(alpha) > 0.5f * engine::Mathf::PI) {
        steer = lx < 0.0f ? -1.0f : 1.0f;
    } else {
        const float lookAhead = std::max(std::sqrt(lx * lx + rz * rz), kMinLookAhead);
        const float wheelAngle =
            std::atan(2.0f * wheelbase * std::sin(alpha) / lookAhead) * engine::Mathf::Rad2Deg;
        const float limit = std::max(car.CurrentSteerLimit(), 1.0f);
        steer = std::clamp(wheelAngle / limit, -1.0f, 1.0f);
    }
    car.steerInput = steer;

    const float top = dir > 0 ? cruiseSpeed : reverseSpeed;
    float wanted =
        std::sqrt(2.0f * std::max(approachDeceleration, 0.1f) * std::max(d - arriveDistance, 0.0f));
    wanted = std::min(wanted, top * std::max(0.35f, std::cos(alpha)));
    wanted = std::clamp(wanted, std::min(kCreepSpeed, top), std::max(top, kCreepSpeed));
    SetPedals(car, dir, wanted);
}

void Autopilot::SetPedals(CarController& car, int wantDirection, float wantSpeed) {
    const float v = car.ForwardSpeed();
    if (car.direction != wantDirection) {
        car.throttleInput = 0.0f;
        car.brakeInput = 1.0f;
        if (std::fabs(v) < 0.3f && !car.changingGear) car.ChangeGear(wantDirection > 0 ? 0 : -1);
        return;
    }
    const float along = v * static_cast<float>(wantDirection);
    const float error = wantSpeed - along;
    if (error > 0.0f) {
        car.throttleInput = std::clamp(0.15f + 0.5f * error, 0.0f, 1.0f);
        car.brakeInput = 0.0f;
    } else if (error < -0.3f) {
        car.throttleInput = 0.0f;
        car.brakeInput = std::clamp(-0.4f * error, 0.0f, 1.0f);
    } else {
        car.throttleInput = car.brakeInput = 0.0f;
    }
}

}  // namespace sdk
