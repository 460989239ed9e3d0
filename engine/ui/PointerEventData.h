#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

/// A pointer event: where the pointer is, how it moved and what it pressed.
class PointerEventData : public BaseEventData {
public:
    /// Which mouse button; touches and the headless pointer are always Left.
    enum class InputButton { Left, Right, Middle };

    Vector2 position;       ///< screen position now, in pixels
    Vector2 delta;          ///< movement since the previous event of this pointer
    Vector2 pressPosition;  ///< screen position of the press
    int pointerId = 0;      ///< the finger (the headless pointer is finger 0)
    InputButton button = InputButton::Left;
    bool dragging = false;          ///< a drag is under way
    bool eligibleForClick = false;  ///< a release now would still click
    int clickCount = 0;             ///< 1 in the click event

    GameObject* pointerEnter = nullptr;   ///< the topmost element under the pointer now
    GameObject* pointerPress = nullptr;   ///< the object that received the press
    GameObject* pointerDrag = nullptr;    ///< the object that receives the drag
    RaycastResult pointerCurrentRaycast;  ///< the hit under the pointer now
    RaycastResult pointerPressRaycast;    ///< the hit at the press
};

}  // namespace engine
