#include "parkingjam/GameUIController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parkingjam/GameAudioController.h"
#include "parkingjam/GameController.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/UIController.h"
#include "parkingjam/UITouchHandler.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

namespace {

void Slide(engine::RectTransform* button, const engine::Vector2& to) {
    if (engine::IsAlive(button)) sdk::Tweens::AnchorPos(button, to, 0.5f)->SetEase(sdk::Ease::OutQuad);
}

}  // namespace

void GameUIController::Methods(engine::MethodTable<GameUIController>& m) {
    m.Add("ReplayButton", &GameUIController::ReplayButton);
    m.Add("SkipButton", &GameUIController::SkipButton);
    m.Add("ShopButton", &GameUIController::ShopButton);
    m.Add("FirstLevelButton", &GameUIController::FirstLevelButton);
    m.Add("NextLevelButton", &GameUIController::NextLevelButton);
    m.Add("PreviousLevel", &GameUIController::PreviousLevel);
}

void GameUIController::Start() {
    if (engine::IsAlive(safeAreaPanel)) {
        const float offset = UIController::SafeAreaTopOffset();
        safeAreaPanel->anchoredPosition.y -= offset;
    }
}

void GameUIController::ReplayButton() {
    if (UITouchHandler::CanReplay) GameController::ReplayLevel();
    SetReplayButtonVisibility(false);
    GameAudioController::PlayButtonAudio();
}

void GameUIController::SkipButton() {
    GameAudioController::PlayButtonAudio();
    GameController::SkipLevel();
}

void GameUIController::ShopButton() {
    GameAudioController::PlayButtonAudio();
    if (engine::IsAlive(shopScreen)) shopScreen->SetActive(true);
}

void GameUIController::FirstLevelButton() {
    if (GameController::WinStage) return;
    GameController::FirstLevelDev();
}

void GameUIController::NextLevelButton() {
    if (GameController::WinStage) return;
    LevelController::DestroyLevel();
    GameController::NextLevel(false);
}

void GameUIController::PreviousLevel() {
    if (GameController::WinStage) return;
    GameController::PrevLevelDev();
}

void GameUIController::SetLevelText(int currentLevelId) {
    const long long shown = static_cast<long long>(currentLevelId) + 1;
    if (engine::IsAlive(levelText)) levelText->text = "LEVEL " + std::to_string(shown);
}

void GameUIController::SetCoinsAmount(int amount) {
    if (engine::IsAlive(coinsAmountText)) coinsAmountText->text = std::to_string(amount);
}

void GameUIController::SetReplayButtonVisibility(bool shown) {
    Slide(replayButton, shown ? engine::Vector2{0.0f, 470.0f} : engine::Vector2{200.0f, 470.0f});
}

void GameUIController::SetSkipButtonVisibility(bool shown) {
    Slide(skipButton, shown ? engine::Vector2{0.0f, 470.0f} : engine::Vector2{-200.0f, 470.0f});
}

void GameUIController::Show() {
    gameObject()->SetActive(true);
}

void GameUIController::Hide() {
    gameObject()->SetActive(false);
}

void GameUIController::HideButton(engine::RectTransform* button) {
    if (engine::IsAlive(button)) button->gameObject()->SetActive(false);
}

}  // namespace parkingjam
