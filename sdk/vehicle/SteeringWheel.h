#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace sdk {

/// The on-screen steering wheel: the pointer turns it by moving round its centre, it stops at
/// `maximumSteeringAngle` either way and springs back to the middle when let go. Its turn goes to
/// MobileInput::steeringWheel as -1..1, and its object is rotated to show it.
class SteeringWheel : public engine::MonoBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    float maximumSteeringAngle = 200.0f;  ///< degrees of wheel turn for a full lock
    float wheelReleasedSpeed = 350.0f;    ///< degrees per second back to the middle once let go

    /// Degrees the wheel is turned now (positive clockwise, to the right).
    float angle() const { return angle_; }
    /// The turn as a steering input, -1..1.
    float input() const;
    bool pressed() const { return pressed_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    /// Degrees of the pointer round the wheel's centre on the screen (counter-clockwise from the right).
    float PointerAngle(const engine::Vector2& screenPosition) const;
    void Show();

    float angle_ = 0.0f;
    float lastPointerAngle_ = 0.0f;
    bool pressed_ = false;
};

}  // namespace sdk
