/*
 * Gives static access to the game screen through one live instance and runs the black fades. Awake
 * fills the instance slot that the static setters go through, and they do nothing while it or the
 * game screen is gone. The fades share one panel and canvas.
 */
#include "parkingjam/UIController.h"

#include "engine/Screen.h"
#include "engine/Statics.h"
#include "engine/ui/Image.h"
#include "parkingjam/GameUIController.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

engine::Ref<UIController> UIController::instance;

namespace {

float safeAreaTopOffset = -1.0f;
ENGINE_RESET_STATIC(UIController::instance, nullptr);
ENGINE_RESET_STATIC(safeAreaTopOffset, -1.0f);

GameUIController* Screen() {
    return UIController::instance && engine::IsAlive(UIController::instance->gameUI)
               ? UIController::instance->gameUI
               : nullptr;
}

}  // namespace

void UIController::Awake() {
    instance = this;
}

void UIController::OnDestroy() {
    // A newer controller may already have taken the slot in its Awake, so only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

void UIController::Start() {
    BlackFadeOut();
}

void UIController::SetLevel(int currentLevelId) {
    if (GameUIController* ui = Screen()) ui->SetLevelText(currentLevelId);
}

void UIController::SetReplayButtonVisibility(bool shown) {
    if (GameUIController* ui = Screen()) ui->SetReplayButtonVisibility(shown);
}

void UIController::SetSkipButtonVisibility(bool shown) {
    if (GameUIController* ui = Screen()) ui->SetSkipButtonVisibility(shown);
}

float UIController::SafeAreaTopOffset() {
    // Negative means not computed yet. With a height of 2400 and an area at y 100, 2200 high, the
    // result is 100.
    if (safeAreaTopOffset < 0.0f) {
        const engine::Rect area = engine::Screen::safeArea();
        safeAreaTopOffset = static_cast<float>(engine::Screen::height()) - (area.y + area.height);
    }
    return safeAreaTopOffset;
}

void UIController::BlackFadeOut() {
    if (!engine::IsAlive(blackFadePanel)) return;
    blackFadePanel->color.a = 1.0f;
    // The callback holds a Ref, not the raw pointer, because the canvas may be destroyed before
    // the fade ends.
    engine::Ref<engine::GameObject> canvas(blackFadeCanvas);
    sdk::Tweens::Fade(blackFadePanel, 0.0f, 0.5f)->OnComplete([canvas] {
        if (canvas) canvas->SetActive(false);
    });
}

void UIController::DoHidden(std::function<void()> action) {
    StartCoroutine(Hidden(std::move(action)));
}

engine::Routine UIController::Hidden(std::function<void()> action) {
    if (engine::IsAlive(blackFadeCanvas)) blackFadeCanvas->SetActive(true);
    if (engine::IsAlive(blackFadePanel)) sdk::Tweens::Fade(blackFadePanel, 1.0f, 0.3f);
    // The wait matches the fade's length, not its completion, so change both together; the action
    // then runs under full black.
    co_await engine::WaitForSeconds(0.3f);
    if (action) action();
    if (engine::IsAlive(blackFadePanel)) sdk::Tweens::Fade(blackFadePanel, 0.0f, 0.3f);
    co_await engine::WaitForSeconds(0.3f);
    if (engine::IsAlive(blackFadeCanvas)) blackFadeCanvas->SetActive(false);
}

}  // namespace parkingjam
