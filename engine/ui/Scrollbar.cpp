/*
 * Keeps a scrollbar's value and size within 0..1 and turns them into the handle's anchors. Both
 * setters and enabling the component end in the same visual update, which does nothing without a
 * handle.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Scrollbar::Clamp(float v) const {
    if (std::isnan(v)) v = 0.0f;
    v = std::clamp(v, 0.0f, 1.0f);
    // Snaps to evenly spaced stops, both ends included: with 5 steps, 0.3 becomes round(1.2) / 4 =
    // 0.25. One step or fewer leaves the value continuous, which also avoids dividing by zero.
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::SetValue(float v) {
    Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Scrollbar::Set(float v, bool notify) {
    const float before = value_;
    value_ = Clamp(v);
    UpdateVisuals();
    // Compares the clamped, snapped value, so input landing on the same stop stays silent;
    // listeners run after the handle has moved.
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float v) {
    size_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // Value 0.25 with size 0.2 gives anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float position = reversed ? 1.0f - value_ : value_;
    // The handle travels over what its size leaves of the bar.
    const float start = position * (1.0f - size_);
    Vector2 lo = Vector2::zero();
    Vector2 hi = Vector2::one();
    lo[axis] = start;
    hi[axis] = start + size_;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
}

void Scrollbar::OnComponentEnable() {
    UpdateVisuals();
}

}  // namespace engine
