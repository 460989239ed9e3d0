/*
 * Adds up the pointer's small turns around the wheel's centre into `angle_`, which Show publishes
 * as an input and as a rotation. While the wheel is held, OnDrag changes the angle; otherwise
 * Update moves it back towards 0.
 */
#include "sdk/vehicle/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "sdk/vehicle/MobileInput.h"

namespace sdk {

float SteeringWheel::input() const {
    // Avoids dividing by zero when the wheel has no travel.
    if (maximumSteeringAngle <= 0.0f) return 0.0f;
    return std::clamp(angle_ / maximumSteeringAngle, -1.0f, 1.0f);
}

float SteeringWheel::PointerAngle(const engine::Vector2& screenPosition) const {
    const engine::Vector2 centre = engine::RectTransform::ScreenRectOf(gameObject()).center();
    const engine::Vector2 offset = screenPosition - centre;
    return std::atan2(offset.y, offset.x) * engine::Mathf::Rad2Deg;
}

void SteeringWheel::OnPointerDown(engine::PointerEventData& eventData) {
    pressed_ = true;
    // Measuring from the grab point keeps the wheel from jumping to the finger.
    lastPointerAngle_ = PointerAngle(eventData.position);
}

void SteeringWheel::OnDrag(engine::PointerEventData& eventData) {
    if (!pressed_) return;
    // DeltaAngle takes the short way across the ±180 seam: from 170 to -170 is 20 degrees, not
    // -340, so `angle_` drops by 20.
    const float now = PointerAngle(eventData.position);
    // Screen angles grow counter-clockwise; the wheel counts clockwise as positive.
    angle_ -= engine::Mathf::DeltaAngle(lastPointerAngle_, now);
    const float limit = std::max(maximumSteeringAngle, 0.0f);
    angle_ = std::clamp(angle_, -limit, limit);
    // Stored even at the stop, so dragging back turns the wheel at once.
    lastPointerAngle_ = now;
    Show();
}

void SteeringWheel::OnPointerUp(engine::PointerEventData&) {
    pressed_ = false;
}

void SteeringWheel::Update() {
    if (!pressed_)
        angle_ = engine::Mathf::MoveTowards(angle_, 0.0f,
                                            std::max(wheelReleasedSpeed, 0.0f) * engine::Time::deltaTime);
    Show();
}

// Centres at once, since Update doesn't run on a disabled component to do it gradually.
void SteeringWheel::OnDisable() {
    pressed_ = false;
    angle_ = 0.0f;
    Show();
}

void SteeringWheel::Show() {
    MobileInput::steeringWheel = input();
    transform()->SetLocalEulerAngles({0.0f, 0.0f, -angle_});
}

}  // namespace sdk
