/*
 * Works on an axis-aligned box stored as center and half-size; the tests and the growing methods
 * go through its min and max corners.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Extents are set first because the center is derived from them: corners 0 and 4 on an axis
    // give extent 2 and center 2.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    // Faces count as inside; a box with a negative extent contains no point.
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max();
    const Vector3 otherLo = other.min(), otherHi = other.max();
    // Boxes overlap only if their ranges meet on all three axes, and touching faces are enough.
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    // The amount is added to the full size, so 2 moves each face out by 1.
    extents += Vector3(amount, amount, amount) * 0.5f;
}

void Bounds::Expand(const Vector3& amount) {
    extents += amount * 0.5f;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min(), hi = max();
    // Clamp written out: std::clamp is undefined for a box with negative extents.
    auto clampAxis = [](float v, float a, float b) {
        // Sorts the two ends first: v = 5 with ends 3 and 1 gives 3.
        return std::max(std::min(v, std::max(a, b)), std::min(a, b));
    };
    return {clampAxis(point.x, lo.x, hi.x), clampAxis(point.y, lo.y, hi.y), clampAxis(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(const Vector3& point) const {
    // Gives 0 for a point inside, as ClosestPoint then returns the point itself.
    return (ClosestPoint(point) - point).sqrMagnitude();
}

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

}  // namespace engine
