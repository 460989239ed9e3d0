/*
 * Computes the two-component operations that go beyond simple per-component arithmetic: length,
 * interpolation, stepping, angles and text. MoveTowards and ClampMagnitude compare squared lengths
 * and take a root only when they have to divide by it. The static functions return new values and
 * leave their arguments alone. The only shared state is one float per thread, which absorbs writes
 * through a bad index.
 */
#include "engine/math/Vector2.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Target of writes through an index that names no component: harmless, never another object's memory.
thread_local float scratchComponent = 0.0f;
}  // namespace

float Vector2::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            return 0.0f;
    }
}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            // Cleared on each call, so a value written through an earlier bad index is not read
            // back here.
            scratchComponent = 0.0f;
            return scratchComponent;
    }
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

void Vector2::Normalize() {
    *this = normalized();
}

std::string Vector2::ToString() const {
    return fmt::format("({:.2f}, {:.2f})", x, y);
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // The zero test keeps the division below from being 0/0. A negative step skips the early
    // return and moves away from target: from (0, 0) with target (3, 4), a step of -5 gives (-3,
    // -4).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // This is the z of the cross product: right to up gives 1, so +90, and up to right gives -90.
    // Zero counts as positive, so opposite directions give +180.
    const float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    // The normal must have length 1. Direction (1, -1) on normal (0, 1) has dot -1 and becomes (1,
    // 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

}  // namespace engine
