#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

/// A half line: an origin and a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    /// The direction is normalised (a zero direction stays zero and the ray hits nothing).
    Ray(const Vector3& origin, const Vector3& direction)
        : origin(origin), direction(direction.normalized()) {}

    /// The point `distance` along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    /// "Origin: (x, y, z), Dir: (x, y, z)".
    std::string ToString() const;
};

}  // namespace engine
