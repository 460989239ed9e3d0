#include "parkingjam/Level.h"

namespace parkingjam {

const ObstacleData* Level::GetObstacle(int index) const {
    if (index < 0 || index >= ObstaclesCount()) return nullptr;
    return &obstacles[static_cast<std::size_t>(index)];
}

}  // namespace parkingjam
