#pragma once

#include "engine/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

/// The rectangle of a UI object, laid out inside its parent's rectangle: anchors (fractions of the parent's
/// rectangle), a pivot (fraction of its own), the offset of the pivot from the anchors and the size beyond
/// what the anchors span. A root screen-space canvas spans the whole screen. It sits on the object beside its
/// Transform, from which only the local scale is used; rotations are not applied to the layout.
class RectTransform : public Component {
public:
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};

    /// Which side of the rectangle a size applies to.
    enum class Axis { Horizontal, Vertical };

    /// The Transform's local scale.
    Vector3 localScale() const;
    /// The rectangle in its own units, relative to the pivot.
    Rect rect() const;
    /// The rectangle on the screen, in pixels (x right, y up, origin at the lower left).
    Rect GetScreenRect() const;
    /// True when the screen point lies inside GetScreenRect.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;
    /// The screen point in this rectangle's own units, relative to the pivot; false when the rectangle has no
    /// extent on the screen (a zero scale).
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const;
    /// The screen position of a point given in this rectangle's own units.
    Vector2 LocalPointToScreenPoint(const Vector2& localPoint) const;

    /// The lower left corner relative to the lower left anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    /// The upper right corner relative to the upper right anchor.
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);
    /// Makes the rectangle that wide or tall, keeping its anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The nearest rectangle above this one (null for a root canvas or an object outside any UI).
    RectTransform* parentRect() const;
    /// The object's rectangle, added when it has none yet.
    static RectTransform* Of(GameObject* object);
    /// The screen rectangle of an object, laid out with the default rectangle when it has none of its own.
    static Rect ScreenRectOf(const GameObject* object);
};

}  // namespace engine
