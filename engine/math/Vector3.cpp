/*
 * Computes the longer three-component operations, from indexing and angles to a damped follow.
 * Most are plain functions of their arguments, but SmoothDamp also reads and rewrites the caller's
 * velocity, so the caller must keep that variable from one call to the next. Writes through a bad
 * index land in a per-thread float separate from the one Vector2 uses.
 */
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

namespace {
// Target of writes through an index that names no component: harmless, never another object's memory.
thread_local float scratchComponent = 0.0f;
}  // namespace

float Vector3::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            return 0.0f;
    }
}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            scratchComponent = 0.0f;
            return scratchComponent;
    }
}

void Vector3::Normalize() {
    *this = normalized();
}

std::string Vector3::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    // A t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The axis only picks the sign; the angle is not measured in the plane across it. From right
    // to up the cross product is forward, so axis forward gives +90 and back gives -90. An axis at
    // right angles to the cross product gives a positive result.
    const float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    // This return also takes the zero vector, so the division below never sees a zero length.
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Same spring as the scalar version; the speed cap limits the length of the change, not each axis.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any x from 0 up, so a long step cannot
    // make the spring unstable. At x = 1 it gives 1 / 2.715 = 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    const Vector3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrLength = change.sqrMagnitude();
    // The spring is aimed at a nearer point when the target is far: maxSpeed 10 and smoothTime 0.5
    // allow a change of 5, so a gap of 20 is treated as one of 5 in the same direction.
    if (sqrLength > maxChange * maxChange) change = change / std::sqrt(sqrLength) * maxChange;
    const Vector3 limitedTarget = current - change;

    // One axis with current 0, target 10, no velocity, smoothTime 1 and deltaTime 0.5: omega is 2,
    // x is 1, temp is -10, the new velocity is 20 * 0.368 = 7.37 and the output 10 - 7.37 = 2.63.
    // With deltaTime 0, temp is 0 and decay 1, so position and velocity stay as they were.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = limitedTarget + (change + temp) * decay;

    // Never overshoot: once past the target, stop on it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        // Leftover velocity would carry the next call beyond the target again.
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
