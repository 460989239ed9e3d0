#pragma once

#include <memory>
#include <vector>

#include "parkingjam/Level.h"
#include "parkingjam/MovableObject.h"
#include "parkingjam/Obstacle.h"

namespace parkingjam {

/// The puzzle's levels in play order (index = level id) and every kind of obstacle and car.
class LevelDatabase {
public:
    std::vector<std::shared_ptr<Level>> levels;
    std::vector<std::shared_ptr<Obstacle>> obstacles;            ///< index = obstacle kind number
    std::vector<std::shared_ptr<MovableObject>> movableObjects;  ///< index = car kind number

    int LevelsCount() const { return static_cast<int>(levels.size()); }
    int ObstaclesCount() const { return static_cast<int>(obstacles.size()); }
    int MovableObjectsCount() const { return static_cast<int>(movableObjects.size()); }
    /// The element at the index, or null when the index is negative or not below the count.
    Level* GetLevel(int index) const;
    Obstacle* GetObstacle(int index) const;
    MovableObject* GetMovableObject(int index) const;
};

}  // namespace parkingjam
