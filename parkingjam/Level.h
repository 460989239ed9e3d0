#pragma once

#include <vector>

#include "parkingjam/MovableObjectData.h"
#include "parkingjam/ObstacleData.h"
#include "parkingjam/Vector2Int.h"

namespace parkingjam {

/// One puzzle level: the grid and the pieces on it.
class Level {
public:
    Vector2Int size{15, 15};  ///< x columns (width), y rows (depth)
    std::vector<ObstacleData> obstacles;
    std::vector<MovableObjectData> movableObjects;

    Vector2Int Size() const { return size; }
    const std::vector<MovableObjectData>& MovableObjects() const { return movableObjects; }
    int ObstaclesCount() const { return static_cast<int>(obstacles.size()); }
    /// The obstacle entry at the index, or null.
    const ObstacleData* GetObstacle(int index) const;
};

}  // namespace parkingjam
