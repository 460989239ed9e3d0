#pragma once

#include "engine/math/Vector3.h"
#include "parkingjam/Vector2Int.h"

namespace engine {
class Transform;
}

namespace parkingjam {

/// The one rule that turns a piece's grid record into a world pose.
class GridPlacement {
public:
    /// The half-footprint offset of a piece of that size turned by `angle`.
    static engine::Vector3 Offset(const Vector2Int& size, int angle);
    /// The world position of a piece's centre: row 0 lies at the far edge (z = levelDepth).
    static engine::Vector3 Position(const Vector2Int& size, const Vector2Int& cell, int angle,
                                    int levelDepth);
    /// Turns and places the transform; returns the offset that snapping keeps.
    static engine::Vector3 Place(engine::Transform* transform, const Vector2Int& size, const Vector2Int& cell,
                                 int angle, int levelDepth);
};

}  // namespace parkingjam
