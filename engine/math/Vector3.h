#pragma once

#include <cmath>
#include <string>

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

/// A 3D vector or point in the engine's frame: y up, z forward, x right (left-handed).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3() = default;
    Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    /// A 2D vector in the xy plane (z = 0); implicit, as game code passes 2D points where 3D ones go.
    Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    /// Drops z; explicit because it loses a component.
    explicit operator Vector2() const { return {x, y}; }

    /// Component by index (0..2); any other index reads 0 and writes a scratch value, never memory.
    float operator[](int index) const;
    float& operator[](int index);

    float magnitude() const;
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// This vector scaled to length 1; a vector shorter than 1e-5 gives zero.
    Vector3 normalized() const;
    /// Scales this vector to length 1 in place (zero when shorter than 1e-5).
    void Normalize();
    /// "(x, y, z)" with two decimals.
    std::string ToString() const;

    static Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// The usual component formula; with a left-handed frame, Cross(right, up) is forward.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    /// Interpolates with t clamped to 0..1.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    /// Unsigned angle in degrees between two directions (0 when either is zero).
    static float Angle(const Vector3& from, const Vector3& to);
    /// Angle in degrees from one direction to the other, signed by the turn's sense about axis.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    /// The vector shortened to at most maxLength.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// The part of v along onNormal (zero when onNormal is zero).
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    /// The part of v across the plane with that normal.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    /// Mirrors a direction on the plane given by its normal.
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    /// Critically damped follow of a moving target, as Mathf::SmoothDamp per vector (speed capped by length).
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed = Mathf::Infinity,
                              float deltaTime = Time::deltaTime);

    Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
};

inline Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
inline Vector3 operator*(const Vector3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
inline Vector3 operator*(float s, const Vector3& v) {
    return {v.x * s, v.y * s, v.z * s};
}
inline Vector3 operator/(const Vector3& v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
/// Equal when the difference is shorter than 1e-5, so that values that went through arithmetic still compare.
inline bool operator==(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
inline bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

inline Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return zero();
    return onNormal * (Dot(v, onNormal) / sqrLength);
}
inline Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

inline float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}
inline Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero();
}

}  // namespace engine
