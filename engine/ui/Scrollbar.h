#pragma once

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEventOf.h"

namespace engine {

class RectTransform;

/// A bar with a handle at a position 0..1 (the game uses it as a progress bar). Setting the value clamps it
/// (and steps it with numberOfSteps) and raises onValueChanged when it changed.
class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;  ///< the way the value grows on the screen
    /// 0 or 1 for a continuous value; more snaps it to that many evenly spaced positions.
    int numberOfSteps = 0;
    /// The handle: its anchors span `size` of the bar at `value`.
    Ref<RectTransform> handleRect;
    /// Raised with the new value when it changes.
    UIEventOf<float> onValueChanged;

    float value() const { return value_; }
    /// Sets the position, clamped to 0..1; raises onValueChanged when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the bar, 0..1.
    float size() const { return size_; }
    /// Sets the handle's share, clamped to 0..1.
    void SetSize(float value);

protected:
    void OnComponentEnable() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();

    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace engine
