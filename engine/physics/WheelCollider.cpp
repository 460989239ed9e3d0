/*
 * Simulates a wheel as one downward ray plus forces on the body, in two passes per step. Probe
 * finds the ground and stores the contact, the compression and the ray direction; ApplyForces must
 * follow it, since it turns those into suspension and tyre forces and updates the spin. The pose
 * and contact getters read what these passes left behind.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Share of the load a rolling tyre loses to the road; it lets a coasting car come to rest.
constexpr float kRollingResistance = 0.015f;
}  // namespace

WheelCollider::WheelCollider() {
    suspensionSpring = {35000.0f, 4500.0f, 0.5f};
    forwardFriction = {0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    sidewaysFriction = {0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
}

void WheelCollider::OnComponentEnable() {
    PhysicsWorld::Get().AddWheel(this);
}

// The contact state is cleared so that a wheel enabled again does not start with an old
// compression; the spin is kept.
void WheelCollider::OnComponentDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveWheel(this);
    grounded_ = false;
    hadGround_ = false;
    compression_ = lastCompression_ = 0.0f;
}

void WheelCollider::OnComponentDestroy() {
    OnComponentDisable();
}

Collider::Geometry WheelCollider::geometry() const {
    Geometry g;
    g.kind = Geometry::Kind::None;
    g.center = center;
    g.radius = radius;
    return g;
}

// The cached angle starts as NaN, which equals nothing, so the first call always builds the turn.
const Quaternion& WheelCollider::SteerTurn() const {
    if (steerAngle != steerTurnAngle_) {
        steerTurnAngle_ = steerAngle;
        steerTurn_ = Quaternion::AngleAxis(steerAngle, Vector3::up());
    }
    return steerTurn_;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    // The object's pose is read once for the top, the travel's direction and the steering.
    const Transform* t = transform();
    const Quaternion turn = t->rotation();
    // Travel still hanging out below the top: 0.3 of suspension with 0.1 compressed leaves 0.2.
    const float travel = std::max(0.0f, suspensionDistance) - compression_;
    position = t->TransformPoint(center) + -(turn * Vector3::up()) * travel;
    // Applied right to left: spin about the axle, then steering, then the object's own rotation.
    rotation = turn * SteerTurn() * Quaternion::AngleAxis(spinAngle_, Vector3::right());
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

Bounds WheelCollider::bounds() const {
    if (!isActiveAndEnabled()) return Bounds();
    Vector3 position;
    Quaternion rotation;
    GetWorldPose(position, rotation);
    const float r = std::fabs(radius);
    return Bounds(position, Vector3(2.0f * r, 2.0f * r, 2.0f * r));
}

void WheelCollider::Probe(PhysicsWorld& world, BodySlot* body) {
    grounded_ = false;
    const float length = std::max(0.0f, suspensionDistance) + std::max(0.0f, radius);
    if (!isActiveAndEnabled() || length <= 0.0f) return;
    PhysicsWorld::RayQuery query;
    const Transform* t = transform();
    query.origin = t->TransformPoint(center);
    probeDown_ = -t->up();
    query.direction = probeDown_;
    query.maxDistance = length;
    query.layerMask = Physics::GetLayerCollisionMask(gameObject()->layer);
    query.hitTriggers = false;
    // The car's own colliders must not count as ground.
    query.ignoreBody = body;
    query.sync = false;
    RaycastHit ground;
    if (!world.Raycast(query, &ground)) {
        compression_ = 0.0f;
        return;
    }
    grounded_ = true;
    compression_ = std::clamp(length - ground.distance, 0.0f, std::max(0.0f, suspensionDistance));
    hit_.point = ground.point;
    hit_.normal = ground.normal;
    // Mostly the same ground as in the last step: the handle is kept rather than made again.
    if (Collider* collider = ground.collider(); hit_.collider_.get() != collider) hit_.collider_ = collider;
}

void WheelCollider::ApplyForces(float dt, BodySlot* body, int wheelsOnBody, int groundedOnBody) {
    const float r = std::max(radius, 1e-3f);
    if (!body || !grounded_) {
        // In the air the wheel spins up under the motor and slows under the brake and its bearing.
        const float inertia = std::max(0.5f * std::max(mass, 0.0f) * r * r, 1e-3f);
        // The default wheel has an inertia of 0.5 x 20 x 0.5² = 2.5, so a motor torque of 50 adds
        // 20 rad/s each second.
        spinSpeed_ += motorTorque / inertia * dt;
        const float brake = std::max(brakeTorque, 0.0f) / inertia * dt;
        // The brake stops at zero from either side, so it never reverses the spin.
        spinSpeed_ =
            spinSpeed_ > 0.0f ? std::max(0.0f, spinSpeed_ - brake) : std::min(0.0f, spinSpeed_ + brake);
        spinSpeed_ *= std::clamp(1.0f - std::max(wheelDampingRate, 0.0f) * dt, 0.0f, 1.0f);
        hadGround_ = false;
        lastCompression_ = 0.0f;
        hit_.force = 0.0f;
    } else {
        const Rigidbody& rb = *body->body;
        const float bodyMass = std::isfinite(rb.mass) ? std::max(rb.mass.get(), 1e-7f) : 1.0f;
        sprungMass_ = bodyMass / static_cast<float>(std::max(1, wheelsOnBody));
        const bool asleep = !body->IsAwake();
        // Only the motor wakes a sleeping body. The flag keeps its earlier value, so the test
        // before the forces checks the motor again.
        if (asleep && motorTorque != 0.0f) body->WakeUp();

        // Suspension: holds the carried mass at the target point of the travel, springs around it, damps.
        const Vector3 up = -probeDown_;
        const float x = compression_;
        // The first step on the ground has no earlier compression to compare with; going from 0 to
        // 0.1 in 0.02 s would read as 5 m/s and make the damper kick.
        const float speed = hadGround_ && dt > 0.0f ? (x - lastCompression_) / dt : 0.0f;
        lastCompression_ = x;
        hadGround_ = true;
        const float target =
            std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f) * std::max(0.0f, suspensionDistance);
        // At rest on the target the spring and damper terms vanish and the load is just the
        // carried weight. With the default spring, 0.02 m beyond the target adds 700 N.
        const float load = sprungMass_ * Physics::gravity.magnitude() +
                           suspensionSpring.spring * (x - target) + suspensionSpring.damper * speed;
        // The ground can push the wheel but not pull it down.
        const float normalForce = std::max(0.0f, load);
        hit_.force = normalForce;

        Vector3 n = hit_.normal.normalized();
        if (n == Vector3::zero()) n = up;
        const Vector3 forward =
            Vector3::ProjectOnPlane(transform()->rotation() * SteerTurn() * Vector3::forward(), n)
                .normalized();
        const Vector3 side = Vector3::Cross(n, forward).normalized();
        hit_.forwardDir = forward;
        hit_.sidewaysDir = side;
        const Vector3 at = hit_.point + up * forceAppPointDistance;
        const Vector3 v = body->PointVelocity(at);
        const float vf = Vector3::Dot(v, forward);
        const float vs = Vector3::Dot(v, side);
        // On the ground the spin follows the road speed instead of being integrated: 10 m/s on a
        // 0.5 m radius gives 20 rad/s.
        spinSpeed_ = vf / r;

        if (!asleep || motorTorque != 0.0f) {
            body->ApplyForceAt(up * normalForce, hit_.point);
            // The direction is zero when the wheel's forward axis lies along the ground normal;
            // there is then no rolling direction to push in.
            if (forward != Vector3::zero() && dt > 0.0f) {
                // The tyre's impulses for this step. Resistance (brake and rolling) may stop the wheel's
                // share of the motion but never push back; the sideways impulse takes out the wheel's share
                // of the sliding. Both stay inside the grip the load gives.
                const float shares = static_cast<float>(std::max(1, groundedOnBody));
                // The impulse that would cancel the forward speed, split among the grounded wheels
                // so that together they do not overshoot.
                const float stopForward = -vf * body->EffectiveMass(at, forward) / shares;
                const float resistance =
                    (std::max(brakeTorque, 0.0f) / r + kRollingResistance * normalForce) * dt;
                // A stopping impulse of -50 with a resistance of 20 gives -20; with a resistance
                // of 80 it stays -50, which stops the motion without reversing it.
                float jf = motorTorque / r * dt + std::clamp(stopForward, -resistance, resistance);
                float js = -vs * body->EffectiveMass(at, side) / shares;
                // Grip uses only the extremum value and stiffness of each curve; the slip values
                // and the asymptote play no part here.
                const float gripF = forwardFriction.extremumValue *
                                    std::max(forwardFriction.stiffness, 0.0f) * normalForce * dt;
                const float gripS = sidewaysFriction.extremumValue *
                                    std::max(sidewaysFriction.stiffness, 0.0f) * normalForce * dt;
                // Without grip, any wanted impulse counts as a huge demand, which scales it to
                // almost nothing and avoids dividing by zero.
                const float ef = gripF > 0.0f ? jf / gripF : (jf != 0.0f ? 1e6f : 0.0f);
                const float es = gripS > 0.0f ? js / gripS : (js != 0.0f ? 1e6f : 0.0f);
                const float demand = std::sqrt(ef * ef + es * es);
                hit_.forwardSlip = 0.0f;
                // Both impulses shrink by the same factor, keeping their direction. Shares of 1.2
                // and 1.6 give a demand of 2, so both are halved and the forward slip is 1 in
                // size.
                if (demand > 1.0f) {
                    hit_.forwardSlip = (demand - 1.0f) * (jf >= 0.0f ? 1.0f : -1.0f);
                    jf /= demand;
                    js /= demand;
                }
                hit_.sidewaysSlip = vs / std::max(v.magnitude(), 1e-3f);
                // Impulses become a force over the step, applied at the raised point, while the
                // suspension pushes at the contact itself.
                body->ApplyForceAt((forward * jf + side * js) / dt, at);
            }
        }
    }
    rpm_ = spinSpeed_ * 60.0f / (2.0f * Mathf::PI);
    // Wrapping keeps the angle small, so float precision does not fade as the wheel rolls on.
    spinAngle_ = Mathf::Repeat(spinAngle_ + spinSpeed_ * Mathf::Rad2Deg * dt, 360.0f);
}

}  // namespace engine
