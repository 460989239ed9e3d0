#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace engine {

namespace {

// Puts an angle in [0, 360); the last check catches -tiny + 360 rounding up to 360.
float NormalizedDegrees(double degrees) {
    float result = static_cast<float>(std::fmod(degrees, 360.0));
    if (result < 0.0f) result += 360.0f;
    if (result >= 360.0f) result -= 360.0f;
    return result;
}

// Rotation whose columns are the given orthonormal axes (Shepperd's method, stable for every trace).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // Read back from the matrix R = Ry * Rx * Rz: m12 = -sin(x), m02 / m22 give y, m10 / m11 give z.
    // Double precision keeps the read-back stable near the poles.
    const double qx = x, qy = y, qz = z, qw = w;
    const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm < 1e-20) return Vector3::zero();
    const double s = 2.0 / norm;
    const double m12 = s * (qy * qz - qw * qx);
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    double ex, ey, ez;
    if (std::fabs(sinX) < 0.999999) {
        const double m02 = s * (qx * qz + qw * qy);
        const double m22 = 1.0 - s * (qx * qx + qy * qy);
        const double m10 = s * (qx * qy + qw * qz);
        const double m11 = 1.0 - s * (qx * qx + qz * qz);
        ex = std::asin(sinX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: y and z turn about the same axis, so z is taken as 0 and y carries the whole twist.
        const double m00 = 1.0 - s * (qy * qy + qz * qz);
        const double m20 = s * (qx * qz - qw * qy);
        ex = sinX > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    const double toDegrees = 180.0 / std::numbers::pi;
    return {NormalizedDegrees(ex * toDegrees), NormalizedDegrees(ey * toDegrees),
            NormalizedDegrees(ez * toDegrees)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const float length = axis.magnitude();
    if (length < 1e-6f) return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    const Vector3 right = Vector3::Cross(up, f).normalized();
    if (right.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: any axis across from works; prefer one that is not parallel to it.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    return Normalize({axis.x, axis.y, axis.z, 1.0f + d});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion start = a;
    float cosine = Dot(a, b);
    // q and -q are the same rotation; flipping the start keeps the path on the shorter arc and lands on b
    // itself at t = 1, so that a follow loop can compare its result with its target.
    if (cosine < 0.0f) {
        start = {-a.x, -a.y, -a.z, -a.w};
        cosine = -cosine;
    }
    float wa, wb;
    if (cosine > 0.9995f) {
        // Nearly equal: sin(angle) is too small to divide by, and a straight line is just as good.
        wa = 1.0f - t;
        wb = t;
    } else {
        const float angle = std::acos(std::min(cosine, 1.0f));
        const float sine = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    return Normalize(
        {start.x * wa + b.x * wb, start.y * wa + b.y * wb, start.z * wa + b.z * wb, start.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    if (q.w < -1.0f || q.w > 1.0f) q.w = std::clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(q.w) * Mathf::Rad2Deg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    axis = s < 1e-6f ? Vector3::right() : Vector3(q.x / s, q.y / s, q.z / s);
}

std::string Quaternion::ToString() const {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}

}  // namespace engine
