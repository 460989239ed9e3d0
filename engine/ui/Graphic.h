#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

/// A visible UI element (image, raw image, text): a colour, a rectangle, and whether the pointer hits it.
/// Headless, nothing is drawn; what would be shown is read from IsShown and the element's fields.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    /// Whether the pointer can hit it (and so block what lies under it).
    bool raycastTarget = true;

    /// The object's rectangle (added when the object has none yet).
    RectTransform* rectTransform() const;
    /// The nearest canvas on the object or above it, or null.
    Canvas* canvas() const;
    /// The rectangle on the screen, in pixels.
    Rect GetScreenRect() const;
    /// The colour's alpha times the alphas of the canvas groups above.
    float EffectiveAlpha() const;
    /// True when it would be seen: active, enabled, under enabled canvases and not fully transparent.
    bool IsShown() const;
    /// True when the pointer at that screen point hits it: it is an active raycast target under an enabled
    /// screen canvas, the point lies in its rectangle and no raycast filter (a canvas group that does not
    /// block, a shaped mask) on the object or above turns the point down.
    virtual bool Raycast(const Vector2& screenPoint) const;

protected:
    Graphic() = default;
    void OnComponentAwake() override;
};

}  // namespace engine
