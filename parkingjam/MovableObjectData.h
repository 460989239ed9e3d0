#pragma once

#include <tuple>

#include "parkingjam/Vector2Int.h"

namespace parkingjam {

class MovableObject;

/// A car placed on a level's grid; compared field by field (it keys the saved car states).
struct MovableObjectData {
    const MovableObject* movableObject = nullptr;  ///< the kind
    Vector2Int position;  ///< the anchor cell (x column from the left, y row from the top)
    int angle = 0;        ///< degrees about the vertical axis
    bool operator==(const MovableObjectData&) const = default;
    bool operator<(const MovableObjectData& o) const {
        return std::tie(movableObject, position, angle) < std::tie(o.movableObject, o.position, o.angle);
    }
};

}  // namespace parkingjam
