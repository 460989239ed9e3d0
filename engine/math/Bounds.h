#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

/// An axis-aligned box given by its centre and its half size (extents).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    /// A box around center with the given full size.
    Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    /// Makes the box span from min to max.
    void SetMinMax(const Vector3& min, const Vector3& max);

    /// True when the point lies inside or on the surface.
    bool Contains(const Vector3& point) const;
    /// True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// Grows the box to include the point.
    void Encapsulate(const Vector3& point);
    /// Grows the box to include the other box.
    void Encapsulate(const Bounds& other);
    /// Grows the size by amount on every axis (half of it on each side).
    void Expand(float amount);
    void Expand(const Vector3& amount);
    /// The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Squared distance from point to the box (0 inside).
    float SqrDistance(const Vector3& point) const;
    /// "Center: (x, y, z), Extents: (x, y, z)".
    std::string ToString() const;
};

inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
inline bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace engine
