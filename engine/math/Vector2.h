#pragma once

#include <string>

namespace engine {

/// A 2D vector or point, single precision, as the game computes with it.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    Vector2() = default;
    Vector2(float x, float y) : x(x), y(y) {}

    /// Component by index (0 or 1); any other index reads 0 and writes a scratch value, never memory.
    float operator[](int index) const;
    float& operator[](int index);

    float magnitude() const;
    float sqrMagnitude() const { return x * x + y * y; }
    /// This vector scaled to length 1; a vector shorter than 1e-5 gives zero.
    Vector2 normalized() const;
    /// Scales this vector to length 1 in place (zero when shorter than 1e-5).
    void Normalize();
    /// "(x, y)" with two decimals.
    std::string ToString() const;

    static Vector2 zero() { return {0.0f, 0.0f}; }
    static Vector2 one() { return {1.0f, 1.0f}; }
    static Vector2 up() { return {0.0f, 1.0f}; }
    static Vector2 down() { return {0.0f, -1.0f}; }
    static Vector2 left() { return {-1.0f, 0.0f}; }
    static Vector2 right() { return {1.0f, 0.0f}; }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    /// Interpolates with t clamped to 0..1.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    /// Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// Unsigned angle in degrees between two directions (0 when either is zero).
    static float Angle(const Vector2& from, const Vector2& to);
    /// Angle in degrees from one direction to the other, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    /// The vector shortened to at most maxLength.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    /// Mirrors a direction on the plane given by its normal.
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
    /// The vector turned 90 degrees counter-clockwise.
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }

    Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
};

inline Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
inline Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
inline Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
inline Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
/// Equal when the difference is shorter than 1e-5, so that values that went through arithmetic still compare.
inline bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
inline bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

}  // namespace engine
