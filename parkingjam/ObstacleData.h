#pragma once

#include "parkingjam/Vector2Int.h"

namespace parkingjam {

class Obstacle;

/// An obstacle placed on a level's grid.
struct ObstacleData {
    const Obstacle* obstacle = nullptr;  ///< the kind
    Vector2Int position;                 ///< the anchor cell (x column from the left, y row from the top)
    int angle = 0;                       ///< degrees about the vertical axis
    bool operator==(const ObstacleData&) const = default;
};

}  // namespace parkingjam
