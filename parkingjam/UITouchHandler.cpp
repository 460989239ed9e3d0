/*
 * Turns pointer events into game actions. The three event methods only forward the position to
 * Press, Drag and Release. Press finds a car by raycast and stores it in dragData; Drag uses that
 * car once the finger has gone far enough, and isMouseDown links the two steps. The static flags
 * are shared with other code, and Press does nothing until something sets Enabled.
 */
#include "parkingjam/UITouchHandler.h"

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/EnvironmentProp.h"
#include "parkingjam/GameController.h"
#include "parkingjam/GameJamManager.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/PuzzleLayers.h"
#include "parkingjam/TutorialController.h"
#include "parkingjam/UIController.h"

namespace parkingjam {

bool UITouchHandler::Enabled = false;
bool UITouchHandler::CanReplay = false;

namespace {

ENGINE_RESET_STATIC(UITouchHandler::Enabled, false);
ENGINE_RESET_STATIC(UITouchHandler::CanReplay, false);

constexpr float kRayLength = 200.0f;

// The layer is an index, turned into a one-bit mask here: layer 3 becomes mask 8. Without a main
// camera it counts as a miss.
bool CastFromCamera(const engine::Vector2& point, int layer, float distance, engine::RaycastHit& hit) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0.0f});
    return engine::Physics::Raycast(ray, &hit, distance, 1 << layer);
}

}  // namespace

void UITouchHandler::Methods(engine::MethodTable<UITouchHandler>& m) {
    // The table finds methods by these strings, so renaming a method does not rename its entry.
    m.Add("TapToPlay", &UITouchHandler::TapToPlay);
    m.Add("NextLevel", &UITouchHandler::NextLevel);
}

void UITouchHandler::Awake() {
    // The flags are static and outlive a handler, so each new one starts them afresh.
    Enabled = false;
    CanReplay = false;
}

void UITouchHandler::TapToPlay() {
    GameController::StartGame();
}

void UITouchHandler::NextLevel() {
    GameController::NextLevel(true);
    engine::Time::timeScale = 0.0f;
    if (GameJamManager::Instance && engine::IsAlive(GameJamManager::Instance->TapToPlayPanel))
        GameJamManager::Instance->TapToPlayPanel->SetActive(true);
}

void UITouchHandler::Press(const engine::Vector2& point) {
    if (!Enabled) return;
    if (GameController::WinStage) {
        engine::RaycastHit hit;
        // The button is tested before the tap counts as a request for the next level, and its ray
        // has no length limit.
        if (CastFromCamera(point, PuzzleLayers::kWorldButton, engine::Mathf::Infinity, hit) &&
            hit.collider() && hit.collider()->CompareTag("WorldSpaceButton")) {
            engine::EventSystem::Submit(hit.collider()->gameObject());
            return;
        }
        if (LevelController::Environment) LevelController::Environment->CollectCoins();
        GameController::TurnsAfterRewardVideo += 1;
        GameController::NextLevel(true);
    }
    // There is no return here, so the touch that starts the level can also grab a car.
    if (GameController::StartStage) GameController::StartGame();
    engine::RaycastHit hit;
    if (!CastFromCamera(point, PuzzleLayers::kCar, kRayLength, hit) || !hit.collider()) return;
    auto* car = hit.collider()->GetComponentInParent<MovableController>();
    if (!car || !car->IsInteractable()) return;
    isMouseDown = true;
    dragData.Movable = car;
    dragData.PressPosition = point;
}

void UITouchHandler::Drag(const engine::Vector2& point) {
    if (!isMouseDown) return;
    // Press minus current position, so the vector points against the finger: a drag from x 300 to
    // 360 gives x -60. TryMove and Approve both receive it this way round.
    const engine::Vector2 delta = dragData.PressPosition - point;
    if (delta.magnitude() <= kSwipeThreshold) return;
    MovableController* car = dragData.Movable.get();
    // The car is held by a Ref and may have gone since the press; the drag is then dropped.
    if (!car) {
        isMouseDown = false;
        return;
    }
    if (!TutorialController::Active) {
        car->TryMove(delta);
        CanReplay = true;
        UIController::SetReplayButtonVisibility(true);
        // Ending the drag here allows one move for each press, however far the finger goes on.
        isMouseDown = false;
    } else if (TutorialController::Approve(delta)) {
        car->TryMove(delta);
        isMouseDown = false;
        TutorialController::NextStep();
    }
}

void UITouchHandler::Release(const engine::Vector2& point) {
    isMouseDown = false;
    engine::RaycastHit hit;
    if (!CastFromCamera(point, PuzzleLayers::kProp, kRayLength, hit) || !hit.collider()) return;
    if (auto* prop = hit.collider()->GetComponentInParent<EnvironmentProp>()) prop->Tap();
}

void UITouchHandler::OnPointerDown(engine::PointerEventData& eventData) {
    Press(eventData.position);
}

void UITouchHandler::OnDrag(engine::PointerEventData& eventData) {
    Drag(eventData.position);
}

void UITouchHandler::OnPointerUp(engine::PointerEventData& eventData) {
    Release(eventData.position);
}

}  // namespace parkingjam
