#pragma once

#include <cmath>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation as a unit quaternion; Euler angles in degrees, applied about Z, then X, then Y.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    Quaternion() = default;
    Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static Quaternion identity() { return {}; }
    /// Rotation by z degrees about Z, then x about X, then y about Y (q = qY * qX * qZ).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    /// The Euler angles of this rotation, each in [0, 360); at the poles z is 0 and y takes the twist.
    Vector3 eulerAngles() const;
    /// Rotation by degrees about axis (identity for a zero axis).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    /// Rotation whose forward is forward and whose up lies in the plane of forward and up (identity for a
    /// zero forward; the shortest turn from forward when up is parallel to it).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    /// The shortest rotation that turns from into to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    /// The rotation that undoes q (identity for a zero quaternion).
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Spherical interpolation along the shorter arc with t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shorter arc with t clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    /// q scaled to unit length (identity when it is nearly zero).
    static Quaternion Normalize(const Quaternion& q) {
        const float length = std::sqrt(Dot(q, q));
        if (length < 1e-6f) return identity();
        return {q.x / length, q.y / length, q.z / length, q.w / length};
    }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    /// The angle in degrees (0..360) and the unit axis of this rotation; axis (1, 0, 0) for no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// "(x, y, z, w)" with five decimals.
    std::string ToString() const;
};

inline Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float norm = Dot(q, q);
    if (norm < 1e-20f) return identity();
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}
inline Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
inline Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flip the start, not the end, for the same reason as in SlerpUnclamped.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = (1.0f - t) * sign;
    const float wb = t;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

/// Rotation a after rotation b.
inline Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
/// v rotated by q.
inline Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part: the expanded q v q* without a full product.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}
/// Equal when the rotations are the same to within float noise (dot product above 1 - 1e-6).
inline bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace engine
