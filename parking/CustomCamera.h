#pragma once

#include <limits>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Camera;
}

namespace parking {

/// The chase camera rig: follows the driven car from behind and above, with an orbit the player turns by
/// dragging over the screen's camera-drag area. The camera itself is a child of the rig.
class CustomCamera : public engine::MonoBehaviour {
    ENGINE_METHODS(CustomCamera)
public:
    bool isRendering = true;                  ///< the camera is switched on
    engine::GameObject* playerCar = nullptr;  ///< the car followed, while it is active
    engine::Camera* thisCam = nullptr;        ///< the camera below the rig, found at creation
    int direction = -1;                       ///< 1 puts the camera in front of the car, anything else behind
    float TPSDistance = 6.0f;                 ///< distance behind the car; eases to 6, or 7 while widened
    float TPSHeight = 2.0f;                   ///< height above the car
    float TPSRotationDamping = 5.0f;          ///< how fast the heading follows the car
    float TPSTiltMaximum = 15.0f;             ///< limit of the tilt, degrees
    float TPSTiltAngle = 0.0f;                ///< tilt, degrees
    float TPSYawAngle = 0.0f;                 ///< turn about the viewing axis, degrees
    float TPSPitchAngle = 7.0f;               ///< downward pitch of the view, degrees
    float TPSOffsetX = 0.0f;                  ///< sideways shift after aiming
    float TPSOffsetY = 0.5f;                  ///< upward shift after aiming
    engine::Vector3 offset;                   ///< added to the car's position as the aiming point
    float targetFieldOfView = 60.0f;          ///< field of view the camera eases towards
    float orbitX = 0.0f;                      ///< orbit yaw, degrees, set by dragging
    float orbitY = 0.0f;                      ///< orbit pitch, degrees, set by dragging
    float minOrbitY = -20.0f;                 ///< lower limit of orbitY
    float maxOrbitY = 80.0f;                  ///< upper limit of orbitY
    float orbitXSpeed = 50.0f;                ///< drag sensitivity across
    float orbitYSpeed = 50.0f;                ///< drag sensitivity up and down
    float orbitSmooth = 10.0f;                ///< how fast the orbit rotation follows the angles
    engine::Quaternion orbitRotation;         ///< the smoothed orbit rotation
    engine::Quaternion currentRotation;       ///< the smoothed heading
    engine::Quaternion wantedRotation;        ///< the heading aimed at
    engine::Vector3 targetPosition;           ///< the computed camera position
    bool temp = false;                        ///< the widening on entering a car is under way

    /// A drag over the camera-drag area turns the orbit by the pointer's movement since the last drag event.
    void OnDrag(const engine::PointerEventData& data);
    /// The same with the movement given directly, in screen pixels.
    void OnDragDelta(float deltaX, float deltaY);
    /// Switches the camera on or off (the "ToggleCamera" message of entering or leaving a vehicle).
    void ToggleCamera(bool value);
    /// Widens the view for a second.
    void CarEnter();
    /// Reached by Invoke: ends the widening.
    void CarExit();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    int dragSubscription_ = 0;  // on the package's camera-drag area while enabled
    // The view's pitch and roll turn of the last frame, and the angles it was made from.
    float viewTurnPitch_ = std::numeric_limits<float>::quiet_NaN();
    float viewTurnRoll_ = std::numeric_limits<float>::quiet_NaN();
    engine::Quaternion viewTurn_;
    // The same for the orbit's turn.
    float orbitTurnX_ = std::numeric_limits<float>::quiet_NaN();
    float orbitTurnY_ = std::numeric_limits<float>::quiet_NaN();
    engine::Quaternion orbitTurn_;
    void FollowStep(float frameTime);
    void OrbitStep(float frameTime);
};

}  // namespace parking
