#pragma once

#include "engine/Prefab.h"
#include "parkingjam/Vector2Int.h"

namespace parkingjam {

/// One kind of car of the level database.
class MovableObject {
public:
    int index = 0;          ///< which model of the selected car skin this kind uses
    Vector2Int size{1, 2};  ///< x = width, y = length, in cells

    /// The selected car skin's model for this kind; an invalid template when the skin has none.
    engine::Prefab MovableTemplate() const;
};

}  // namespace parkingjam
