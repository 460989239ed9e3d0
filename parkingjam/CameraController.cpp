/*
 * Stands the camera where a chosen width of the level fills the view, and moves it between a menu
 * and a game framing. Awake publishes the camera and derives hfov, which GetCameraPosition turns
 * into a distance, so Awake must run before any framing call. Init applies the menu framing at
 * once, while the two ChangeAngle methods reach theirs through the tweens in Move. Separately,
 * Opening animates the field of view and then has the environment show its start panel.
 */
#include "parkingjam/CameraController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/Level.h"
#include "parkingjam/LevelController.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

engine::Ref<CameraController> CameraController::instance;
engine::Ref<engine::Camera> CameraController::MainCamera;
float CameraController::hfov = 0.0f;

namespace {

ENGINE_RESET_STATIC(CameraController::instance, nullptr);
ENGINE_RESET_STATIC(CameraController::MainCamera, nullptr);
ENGINE_RESET_STATIC(CameraController::hfov, 0.0f);

constexpr float kGameYaw = -15.0f;
constexpr float kMoveDuration = 0.5f;

}  // namespace

void CameraController::Methods(engine::MethodTable<CameraController>&) {}

void CameraController::Awake() {
    instance = this;
    MainCamera = GetComponent<engine::Camera>();
    if (!MainCamera) MainCamera = engine::Camera::main();
    if (engine::Camera* camera = MainCamera.get()) {
        const float vfov = camera->fieldOfView * engine::Mathf::Deg2Rad;
        // Converts the vertical angle to a horizontal one: 60 degrees at an aspect of 0.5 gives
        // about 32.2 degrees. It uses the angle the camera came with, before 45 is set below, and
        // later zooms do not change it.
        hfov = 2.0f * std::atan(std::tan(vfov / 2.0f) * camera->aspect());
        camera->fieldOfView = 45.0f;
    }
}

void CameraController::Start() {
    StartCoroutine(Opening());
}

void CameraController::OnDestroy() {
    // Only the current instance clears the statics, so a camera destroyed after another one's
    // Awake leaves the newer references alone.
    if (instance == this) {
        instance = nullptr;
        MainCamera = nullptr;
    }
}

engine::Routine CameraController::Opening() {
    co_await engine::NextFrame{};
    engine::Camera* camera = MainCamera.get();
    if (camera) {
        const float target = customFar;
        // The tween's callbacks hold a Ref, not the raw pointer, so they can tell when the camera
        // has been destroyed.
        engine::Ref<engine::Camera> ref(camera);
        sdk::Tweens::To<float>([ref] { return ref ? ref->fieldOfView : 0.0f; },
                               [ref](float v) {
                                   if (ref) ref->fieldOfView = v;
                               },
                               target, 1.5f)
            ->SetEase(sdk::Ease::OutBack)
            ->SetTarget(camera);
        camera->fieldOfView = 50.0f;
        co_await engine::WaitForSeconds(1.5f);
        // The wait equals the tween's length, and this assignment makes the final angle exact.
        // MainCamera is read again because it may have been cleared meanwhile.
        if (MainCamera) MainCamera->fieldOfView = target;
    }
    // Outside the camera check, so the start panel opens even when there was nothing to zoom.
    if (LevelController::Environment) LevelController::Environment->ShowStartPanel();
}

void CameraController::SetCustomCameraFar() {
    if (MainCamera) MainCamera->fieldOfView = customFar;
}

engine::Vector3 CameraController::GetCameraPosition(const Level& level, float yaw, float s) const {
    const float w = static_cast<float>(level.size.x);
    const float d = static_cast<float>(level.size.y);
    const engine::Vector3 centre(w / 2.0f, 0.0f, d / 2.0f);
    const engine::Vector3 view = engine::Quaternion::Euler(pitch, yaw, 0.0f) * engine::Vector3::forward();
    // The floor keeps the divisions by vy finite when the view is level.
    const float vy = std::max(std::fabs(view.y), 1e-3f);
    // The height cancels out to a distance along the view of s / (2 tan(hfov / 2)). With s = 15
    // and hfov at 90 degrees that is 7.5; at a pitch of 60 degrees h is about 6.5.
    const float h = vy * s / (2.0f * std::tan(std::max(hfov, 1e-3f) / 2.0f));
    return centre - view * (h / vy);
}

void CameraController::Init(const Level& level) {
    // The level's width plus 5, so 10 cells frame 15. ChangeAngleToMenuPosition uses the same sum;
    // keep them equal, or returning to the menu would end at another distance.
    const float s = static_cast<float>(level.size.x) + 5.0f;
    transform()->SetPosition(GetCameraPosition(level, 0.0f, s));
    transform()->SetEulerAngles({pitch, 0.0f, 0.0f});
}

void CameraController::Move(const Level& level, float yaw, float s) {
    // Both tweens share duration and ease, so position and angle arrive together.
    sdk::Tweens::Move(transform(), GetCameraPosition(level, yaw, s), kMoveDuration)
        ->SetEase(sdk::Ease::InOutSine);
    sdk::Tweens::Rotate(transform(), {pitch, yaw, 0.0f}, kMoveDuration)->SetEase(sdk::Ease::InOutSine);
}

void CameraController::ChangeAngleToGamePosition(const Level& level) {
    const float w = static_cast<float>(level.size.x);
    const float d = static_cast<float>(level.size.y);
    // A turned level can span up to its diagonal, so that is framed, plus 1: a 6 by 8 level gives
    // 11.
    Move(level, kGameYaw, std::sqrt(w * w + d * d) + 1.0f);
}

void CameraController::ChangeAngleToMenuPosition(const Level& level) {
    Move(level, 0.0f, static_cast<float>(level.size.x) + 5.0f);
}

void CameraController::Update() {
    // Developer keys.
    if (engine::Input::GetKeyDown("k")) engine::Time::timeScale = 0.0f;
    if (engine::Input::GetKeyDown("l") && MainCamera) MainCamera->fieldOfView = 90.0f;
}

}  // namespace parkingjam
