#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;

/// One UI element under a screen point, as the pointer hit test found it.
struct RaycastResult {
    GameObject* gameObject = nullptr;  ///< the object of the element hit
    Graphic* graphic = nullptr;        ///< the element itself
    Vector2 screenPosition;            ///< the point tested
    int sortingOrder = 0;              ///< the sorting order of the element's canvas
    int depth = 0;                     ///< position in hierarchy order: a higher depth is drawn later, on top

    bool isValid() const { return gameObject != nullptr; }
};

}  // namespace engine
