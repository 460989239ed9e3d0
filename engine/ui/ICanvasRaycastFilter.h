#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

/// A component that narrows where the pointer hits the UI element on its object (or below it): asked for
/// every pointer position that falls inside the element's rectangle.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// True when the screen point counts as a hit; `eventCamera` is null for screen-overlay canvases.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const = 0;
};

}  // namespace engine
