#pragma once

#include "engine/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEventOf.h"

namespace engine {

class RectTransform;

/// A control for a number between two limits. Setting the value clamps it (and rounds it with wholeNumbers)
/// and raises onValueChanged with the new value when it changed; pressing or dragging the pointer along the
/// slider sets the value by the position.
class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.0f;                         ///< lower limit of the value
    float maxValue = 1.0f;                         ///< upper limit of the value
    bool wholeNumbers = false;                     ///< rounds the value to integers
    Direction direction = Direction::LeftToRight;  ///< the way the value grows on the screen
    /// The bar that grows with the value: its anchors span 0 to the normalised value along the direction.
    Ref<RectTransform> fillRect;
    /// The knob: its anchors sit at the normalised value along the direction.
    Ref<RectTransform> handleRect;
    /// Raised with the new value when it changes.
    UIEventOf<float> onValueChanged;

    /// The value, within the limits as they are now.
    float value() const;
    /// Sets the value (clamped, rounded with wholeNumbers); raises onValueChanged when it changed.
    void SetValue(float value);
    /// Sets the value without raising onValueChanged.
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 of the way from minValue to maxValue (0 when the limits are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnComponentEnable() override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);

    float value_ = 0.0f;
};

}  // namespace engine
