/*
 * Keeps a number within two limits and shows it by moving the anchors of a fill and a handle.
 * Pointer input becomes a 0..1 position along the track, then a value, and goes through the same
 * Set as calls from code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int AxisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
}  // namespace

float Slider::Clamp(float v) const {
    // The limits may be given in either order; std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp unchanged, so it becomes the lower limit.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    return Clamp(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // Read through value() so that the comparison uses what callers saw: with 8 stored and
    // maxValue lowered to 5, SetValue(5) raises nothing.
    const float before = value();
    value_ = Clamp(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (minValue == maxValue) return 0.0f;
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) t = 0.0f;
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = Vector2::zero();
        Vector2 hi = Vector2::one();
        // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (Reversed(direction))
            lo[axis] = 1.0f - t;
        else
            hi[axis] = t;
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = Vector2::zero();
        Vector2 hi = Vector2::one();
        lo[axis] = hi[axis] = Reversed(direction) ? 1.0f - t : t;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::OnComponentEnable() {
    UpdateVisuals();
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    // The track is the rectangle the fill or the handle moves in, else the slider's own.
    const RectTransform* track = nullptr;
    if (fillRect) track = fillRect->parentRect();
    if (!track && handleRect) track = handleRect->parentRect();
    const Rect area = track ? track->GetScreenRect() : RectTransform::ScreenRectOf(gameObject());
    const int axis = AxisOf(direction);
    const float extent = area.size()[axis];
    if (extent <= 0.0f) return;
    // A track starting at 100 and 200 long gives 0.25 for a pointer at 150, or 0.75 when reversed;
    // positions off the track are clamped by SetNormalizedValue.
    float t = (eventData.position[axis] - area.min()[axis]) / extent;
    if (Reversed(direction)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

}  // namespace engine
