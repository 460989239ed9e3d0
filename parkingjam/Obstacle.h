#pragma once

#include "parkingjam/Vector2Int.h"

namespace parkingjam {

/// One kind of obstacle of the level database.
class Obstacle {
public:
    Vector2Int size{1, 1};  ///< footprint in cells
};

}  // namespace parkingjam
