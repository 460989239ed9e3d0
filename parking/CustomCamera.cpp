/*
 * Each frame Update eases the distance and the field of view and switches the camera's object on
 * or off. LateUpdate then places and aims the rig from the car's pose. Drags reach orbitX and
 * orbitY through a subscription held while the component is enabled. OrbitStep turns those angles
 * into the smoothed orbitRotation that FollowStep reads on the next frame.
 */
#include "parking/CustomCamera.h"

#include <cmath>

#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "sdk/vehicle/VehicleEvents.h"

namespace parking {

void CustomCamera::Methods(engine::MethodTable<CustomCamera>& m) {
    m.Add("ToggleCamera", &CustomCamera::ToggleCamera);
    m.Add("CarEnter", &CustomCamera::CarEnter);
    m.Add("CarExit", &CustomCamera::CarExit);
}

void CustomCamera::Awake() {
    thisCam = GetComponentInChildren<engine::Camera>(true);
}

void CustomCamera::OnEnable() {
    // The handler holds a Ref and tests it, so a drag arriving after this component is gone does
    // nothing.
    engine::Ref<CustomCamera> self(this);
    dragSubscription_ = sdk::VehicleEvents::cameraDrag.Add([self](engine::PointerEventData& data) {
        if (self) self->OnDrag(data);
    });
}

void CustomCamera::OnDisable() {
    sdk::VehicleEvents::cameraDrag.Remove(dragSubscription_);
    dragSubscription_ = 0;
}

void CustomCamera::Update() {
    const float frameTime = engine::Time::deltaTime;
    const float distanceTarget = temp ? 7.0f : 6.0f;
    // At 0.02 s a frame the step is 6% of the gap: from 6 towards 7 gives 6.06. The clamp keeps a
    // long frame from overshooting.
    TPSDistance += (distanceTarget - TPSDistance) * engine::Mathf::Clamp01(3.0f * frameTime);
    if (!engine::IsAlive(thisCam)) return;
    engine::GameObject* camObject = thisCam->gameObject();
    if (isRendering) {
        if (!camObject->activeSelf()) camObject->SetActive(true);
        thisCam->fieldOfView +=
            (targetFieldOfView - thisCam->fieldOfView) * engine::Mathf::Clamp01(5.0f * frameTime);
    } else if (camObject->activeSelf()) {
        camObject->SetActive(false);
    }
}

void CustomCamera::LateUpdate() {
    if (!engine::IsAlive(playerCar) || !playerCar->activeInHierarchy()) return;
    const float frameTime = engine::Time::deltaTime;
    FollowStep(frameTime);
    // After the follow step, so a drag shows in the position one frame later.
    OrbitStep(frameTime);
}

void CustomCamera::FollowStep(float frameTime) {
    const engine::Transform* car = playerCar->transform();
    // The same two turns every frame: worked out once.
    static const engine::Quaternion ahead = engine::Quaternion::Euler(0.0f, 0.0f, 0.0f);
    static const engine::Quaternion behind = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    // Two half turns cancel out, so the heading is the car's own and the camera sits behind; with
    // direction 1 a single half turn remains and puts it in front.
    wantedRotation = car->rotation() * (direction == 1 ? ahead : behind) * behind;
    // In the first second after startup the heading is taken over outright, with no swing from its
    // initial value.
    if (engine::Time::realtimeSinceStartup <= 1.0)
        currentRotation = wantedRotation;
    else
        currentRotation = engine::Quaternion::Lerp(currentRotation, wantedRotation,
                                                   1.0f - std::exp(-frameTime * TPSRotationDamping));

    engine::Transform* rig = transform();
    // Moving the rig never moves the car above it: the car's position is read once.
    const engine::Vector3 carPosition = car->position();
    // The orbit turns the arm within the smoothed heading, while the height is added along the
    // world's up axis.
    targetPosition = carPosition -
                     (currentRotation * orbitRotation) * engine::Vector3::forward() * TPSDistance +
                     engine::Vector3::up() * TPSHeight;
    rig->SetPosition(targetPosition);
    rig->LookAt(carPosition + offset);
    const engine::Quaternion aimed = rig->rotation();
    // Shifted along the aimed axes without aiming again, so the offsets move the car within the
    // picture.
    rig->SetPosition(rig->position() + aimed * engine::Vector3::right() * TPSOffsetX +
                     aimed * engine::Vector3::up() * TPSOffsetY);
    const float tilt = engine::Mathf::Clamp(-TPSTiltAngle, -TPSTiltMaximum, TPSTiltMaximum);
    const float pitch = TPSPitchAngle * (1.0f - 0.25f * engine::Mathf::Clamp01(frameTime));
    // The angles stay the same from frame to frame at a steady frame rate: their turn is remade only when
    // one of them changes.
    const float roll = TPSYawAngle + tilt;
    // The stored angles start as NaN, which differs from every number, so the first frame builds
    // the turn.
    if (pitch != viewTurnPitch_ || roll != viewTurnRoll_) {
        viewTurnPitch_ = pitch;
        viewTurnRoll_ = roll;
        viewTurn_ = engine::Quaternion::Euler(pitch, 0.0f, roll);
    }
    rig->SetRotation(aimed * viewTurn_);
}

void CustomCamera::OrbitStep(float frameTime) {
    orbitY = engine::Mathf::Clamp(orbitY, minOrbitY, maxOrbitY);
    // Takes off one turn per frame: 370 becomes 10, the same orientation.
    if (orbitX < -360.0f) orbitX += 360.0f;
    if (orbitX > 360.0f) orbitX -= 360.0f;
    // The orbit's angles change only while the player drags: their turn is remade only then.
    if (orbitX != orbitTurnX_ || orbitY != orbitTurnY_) {
        orbitTurnX_ = orbitX;
        orbitTurnY_ = orbitY;
        orbitTurn_ = engine::Quaternion::Euler(orbitY, orbitX, 0.0f);
    }
    orbitRotation = engine::Quaternion::Lerp(orbitRotation, orbitTurn_,
                                             engine::Mathf::Min(orbitSmooth * frameTime, 1.0f));
}

void CustomCamera::OnDrag(const engine::PointerEventData& data) {
    OnDragDelta(data.delta.x, data.delta.y);
}

void CustomCamera::OnDragDelta(float deltaX, float deltaY) {
    // At the default speed of 50 a pixel is 0.05 degrees, so 200 pixels turn 10. Limits are
    // applied later, in OrbitStep.
    orbitX += deltaX * orbitXSpeed / 1000.0f;
    orbitY -= deltaY * orbitYSpeed / 1000.0f;
}

void CustomCamera::ToggleCamera(bool value) {
    isRendering = value;
}

void CustomCamera::CarEnter() {
    temp = true;
    Invoke("CarExit", 1.0f);
}

void CustomCamera::CarExit() {
    temp = false;
}

}  // namespace parking
