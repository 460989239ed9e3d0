/*
 * Keeps a body's settings and passes each accepted change to the 2D physics world when there is
 * one. Setters check the input, store it in the field and then notify the world, so a setting made
 * without a world is still there later. Velocity getters prefer the world's live value and fall
 * back on the stored field. Forces and moves are not stored, so without a world they are dropped.
 * Enabling the component adds the body to the world; disabling or destroying it takes the body
 * out.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

namespace {
constexpr float kMinMass = 0.0001f;

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
// Non-finite values would poison the simulation, so they are ignored; damping cannot be negative.
float Damping(float value, float current) {
    // The finite check has to come first, because std::max would return a NaN given as its first
    // argument. With a current value of 0.05, an input of -0.5 gives 0 and NaN gives 0.05.
    return Finite(value) ? std::max(value, 0.0f) : current;
}
}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    if (bodyType_ == value) return;
    bodyType_ = value;
    SettingsChanged();
}

void Rigidbody2D::SetIsKinematic(bool value) {
    // Passing false makes a static body dynamic too, not just a kinematic one.
    SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool value) {
    if (simulated_ == value) return;
    simulated_ = value;
    SettingsChanged();
}

void Rigidbody2D::SetDrag(float value) {
    drag_ = Damping(value, drag_);
    SettingsChanged();
}

void Rigidbody2D::SetAngularDrag(float value) {
    angularDrag_ = Damping(value, angularDrag_);
    SettingsChanged();
}

void Rigidbody2D::SetGravityScale(float value) {
    if (!Finite(value)) return;
    gravityScale_ = value;
    SettingsChanged();
}

void Rigidbody2D::SetMass(float value) {
    if (!Finite(value)) return;
    // Zero and negative masses are raised to the minimum, not rejected: -3 is stored as 0.0001.
    mass_ = std::max(value, kMinMass);
    SettingsChanged();
}

void Rigidbody2D::SetFreezeRotation(bool value) {
    if (freezeRotation_ == value) return;
    freezeRotation_ = value;
    SettingsChanged();
}

// Call this after the field is written: the world receives the body itself, not the value that
// changed.
void Rigidbody2D::SettingsChanged() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->BodySettingsChanged(*this);
}

Vector2 Rigidbody2D::velocity() const {
    Vector2 v;
    float w = 0.0f;
    const PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    // ReadMotion fills v and w together; when it returns false, the stored velocity answers
    // instead.
    return world && world->ReadMotion(*this, v, w) ? v : velocity_;
}

void Rigidbody2D::SetVelocity(const Vector2& value) {
    if (!Finite(value)) return;
    velocity_ = value;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->WriteVelocity(*this, value);
}

float Rigidbody2D::angularVelocity() const {
    Vector2 v;
    float w = 0.0f;
    const PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    return world && world->ReadMotion(*this, v, w) ? w : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float value) {
    if (!Finite(value)) return;
    angularVelocity_ = value;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->WriteAngularVelocity(*this, value);
}

Vector2 Rigidbody2D::position() const {
    const Transform* t = transform();
    if (!IsAlive(t)) return {};
    const Vector3 p = t->position();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    float degrees = 0.0f;
    const PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    // The world's angle comes first because it can count past 360; the transform's angle is the
    // fallback.
    if (world && world->ReadAngle(*this, degrees)) return degrees;
    const Transform* t = transform();
    return IsAlive(t) ? t->eulerAngles().z : 0.0f;
}

void Rigidbody2D::MovePosition(const Vector2& value) {
    if (!Finite(value)) return;
    // The null second pointer means that the angle is not part of this request.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->Move(*this, &value, nullptr);
}

void Rigidbody2D::MoveRotation(float angle) {
    if (!Finite(angle)) return;
    // The pointer refers to a parameter, so it is valid only until this call returns.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->Move(*this, nullptr, &angle);
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!Finite(force) || bodyType_ != RigidbodyType2D::Dynamic) return;
    // A null point stands for the centre of mass.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->ApplyForce(*this, force, nullptr, mode);
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& at, ForceMode2D mode) {
    if (!Finite(force) || !Finite(at) || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->ApplyForce(*this, force, &at, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!Finite(torque) || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->ApplyTorque(*this, torque, mode);
}

bool Rigidbody2D::IsAwake() const {
    const PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    // Without a world the body counts as asleep.
    return world && world->IsAwake(*this);
}

void Rigidbody2D::WakeUp() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->WakeUp(*this);
}

void Rigidbody2D::OnComponentEnable() {
    PhysicsWorld2D::Get().AddBody(*this);
}

void Rigidbody2D::OnComponentDisable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->RemoveBody(*this);
}

void Rigidbody2D::OnComponentDestroy() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Existing()) world->RemoveBody(*this);
}

}  // namespace engine
