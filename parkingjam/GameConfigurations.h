#pragma once

#include <vector>

#include "parkingjam/CollisionData.h"

namespace parkingjam {

/// Motion settings of the puzzle. The cars read their own speeds; only the tilt stages are used.
class GameConfigurations {
public:
    float maxSpeed = 0.0f;
    float acceleration = 0.0f;
    std::vector<CollisionData> collisionData;  ///< the stages of a bumped piece's tilt, in order
};

}  // namespace parkingjam
