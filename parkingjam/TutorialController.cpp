/*
 * Leads the player through a level's taught swipes, one step at a time. Init picks the level's
 * tutorial and resolves its car ids, SetInteractables hands the current car to the spawner and
 * starts the pointer loop, and NextStep fades the pointer, then moves on or finishes. Progress
 * lives in statics, which are reset when the registered instance is destroyed.
 */
#include "parkingjam/TutorialController.h"

#include <cmath>

#include "engine/Statics.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "parkingjam/LevelObjectsSpawner.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/UIController.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

engine::Ref<TutorialController> TutorialController::instance;
std::vector<TutorialController::Step> TutorialController::steps;
const TutorialInfo* TutorialController::tutorial = nullptr;
bool TutorialController::Active = false;
int TutorialController::CurrentStepId = -1;

namespace {

ENGINE_RESET_STATIC(TutorialController::instance, nullptr);
ENGINE_RESET_STATIC(TutorialController::steps, {});
ENGINE_RESET_STATIC(TutorialController::tutorial, nullptr);
ENGINE_RESET_STATIC(TutorialController::Active, false);
ENGINE_RESET_STATIC(TutorialController::CurrentStepId, -1);

constexpr const char* kPointerTween = "TutorialPointer";

}  // namespace

void TutorialController::ForgetScene() {
    instance = nullptr;
    steps.clear();
    tutorial = nullptr;
    Active = false;
    CurrentStepId = -1;
}

void TutorialController::Awake() {
    instance = this;
}

void TutorialController::OnDestroy() {
    // If a newer instance has already registered itself, the old one must leave the shared state
    // alone.
    if (instance == this) ForgetScene();
}

void TutorialController::ShowCanvas(bool shown) {
    if (engine::IsAlive(tutorialCanvas)) tutorialCanvas->SetActive(shown);
}

void TutorialController::Init(const Level* level) {
    tutorial = nullptr;
    // The search doesn't stop at a match, so the last entry for the level wins.
    if (instance && instance->database && level)
        for (const TutorialInfo& info : instance->database->tutorials)
            if (info.level == level) tutorial = &info;
    Active = tutorial != nullptr;
    steps.clear();
    if (instance) instance->ShowCanvas(Active);
    if (!Active) {
        LevelObjectsSpawner::ResetInteractables();
        return;
    }
    for (const TutorialInfo::Step& step : tutorial->steps)
        steps.push_back({LevelObjectsSpawner::GetCar(step.carId), step.direction});
    CurrentStepId = 0;
    SetInteractables();
    UIController::SetReplayButtonVisibility(false);
    UIController::SetSkipButtonVisibility(false);
}

// The drag is press minus current point, so signs are reversed: a press at x 300 dragged to 200
// gives +100, a swipe to the left. Equal axes count as vertical, and a zero drag comes out as Top.
SwipeDirection TutorialController::DirectionOf(const engine::Vector2& drag) {
    if (std::fabs(drag.x) > std::fabs(drag.y))
        return drag.x > 0.0f ? SwipeDirection::Left : SwipeDirection::Right;
    return drag.y > 0.0f ? SwipeDirection::Down : SwipeDirection::Top;
}

bool TutorialController::Approve(const engine::Vector2& drag) {
    // False also means that no tutorial step is running, so it can't be read as a wrong swipe
    // without looking at Active.
    if (!Active || CurrentStepId < 0 || CurrentStepId >= static_cast<int>(steps.size())) return false;
    return DirectionOf(drag) == steps[static_cast<std::size_t>(CurrentStepId)].direction;
}

void TutorialController::NextStep() {
    if (!Active) return;
    // The step advances before the fade ends, so Approve already judges by the new direction while
    // the old pointer is still fading.
    CurrentStepId += 1;
    // The pointer loop animates the same alpha as the fade below, so it is killed first.
    if (instance) instance->StopPointer();
    if (CurrentStepId < static_cast<int>(steps.size())) {
        if (instance && engine::IsAlive(instance->pointerImage))
            sdk::Tweens::Fade(instance->pointerImage, 0.0f, 0.5f)->OnComplete([] { SetInteractables(); });
        else
            SetInteractables();
        return;
    }
    CurrentStepId = -1;
    // The tutorial counts as over at once, but the canvas stays up until the fade is done; without
    // a pointer image, finish runs directly.
    Active = false;
    auto finish = [] {
        if (instance) instance->ShowCanvas(false);
        LevelObjectsSpawner::ResetInteractables();
    };
    if (instance && engine::IsAlive(instance->pointerImage))
        sdk::Tweens::Fade(instance->pointerImage, 0.0f, 0.5f)->OnComplete(finish);
    else
        finish();
}

void TutorialController::SetInteractables() {
    // Checked again because NextStep calls this from a fade's callback, by which time the tutorial
    // may have been reset.
    if (!Active || CurrentStepId < 0 || CurrentStepId >= static_cast<int>(steps.size())) return;
    LevelObjectsSpawner::SetInteractables(steps[static_cast<std::size_t>(CurrentStepId)].movable.get());
    if (instance) instance->PointerAnimation();
}

void TutorialController::StopPointer() {
    sdk::Tweens::Kill(kPointerTween);
}

void TutorialController::PointerAnimation() {
    // Ends the previous loop first, so that two never drive the pointer together.
    StopPointer();
    if (CurrentStepId < 0 || CurrentStepId >= static_cast<int>(steps.size())) return;
    const Step& step = steps[static_cast<std::size_t>(CurrentStepId)];
    MovableController* car = step.movable.get();
    engine::Camera* camera = engine::Camera::main();
    if (!car || !camera || !engine::IsAlive(pointerImage) || !engine::IsAlive(tutorialCanvasRect)) return;
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    const engine::Vector3 front = camera->WorldToScreenPoint(car->ForwardPosition() + up);
    const engine::Vector3 back = camera->WorldToScreenPoint(car->BackPosition() + up);
    engine::Vector2 frontLocal, backLocal;
    // The raw screen points are kept for comparing directions; the local ones serve as anchored
    // positions in the canvas.
    tutorialCanvasRect->ScreenPointToLocalPoint({front.x, front.y}, frontLocal);
    tutorialCanvasRect->ScreenPointToLocalPoint({back.x, back.y}, backLocal);
    bool frontToBack = false;
    // The car may face either way on screen, so the pointer starts from the end opposite to the
    // swipe. For Left with the front at x 400 and the back at 200, it runs front to back.
    switch (step.direction) {
        case SwipeDirection::Left:
            frontToBack = front.x > back.x;
            break;
        case SwipeDirection::Right:
            frontToBack = front.x < back.x;
            break;
        case SwipeDirection::Top:
            frontToBack = front.y < back.y;
            break;
        case SwipeDirection::Down:
            frontToBack = front.y > back.y;
            break;
    }
    const engine::Vector2 from = frontToBack ? frontLocal : backLocal;
    const engine::Vector2 to = frontToBack ? backLocal : frontLocal;
    engine::RectTransform* pointer = engine::RectTransform::Of(pointerImage->gameObject());
    engine::Ref<engine::Image> image(pointerImage);
    auto loop = sdk::Tweens::NewSequence();
    // Each round starts by putting the pointer back, transparent, or it would fade in where the
    // last slide ended. The Refs guard against objects destroyed while the loop runs.
    loop->AppendCallback([pointer = engine::Ref<engine::RectTransform>(pointer), from, image] {
        if (pointer) pointer->anchoredPosition = from;
        if (image) image->color.a = 0.0f;
    });
    loop->Append(sdk::Tweens::Fade(pointerImage, 1.0f, 0.5f));
    // In seconds, a round fades in from 0 to 0.5, slides from 1 to 2.5 and fades out from 2.5 to
    // 3, followed by a pause.
    loop->Insert(1.0f, sdk::Tweens::AnchorPos(pointer, to, 1.5f)->SetEase(sdk::Ease::InOutSine));
    loop->Insert(2.5f, sdk::Tweens::Fade(pointerImage, 0.0f, 0.5f));
    loop->AppendInterval(2.0f);
    loop->SetLoops(-1);
    // StopPointer finds the endless loop by this id, as no handle to it is stored.
    loop->SetId(kPointerTween);
    loop->SetTarget(pointerImage->gameObject());
}

}  // namespace parkingjam
