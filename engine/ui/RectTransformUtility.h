#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class RectTransform;

/// Conversions between screen points and UI rectangles, in the call shape game code uses.
class RectTransformUtility {
public:
    /// True when the screen point lies inside the rectangle; false for a null rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                             Camera* camera = nullptr);
    /// The screen point in the rectangle's own units, relative to its pivot; false (and `localPoint` left as
    /// it is) for a null rectangle or one without extent on the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                   Camera* camera, Vector2& localPoint);
};

}  // namespace engine
