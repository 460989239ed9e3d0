#pragma once

#include "engine/GameObject.h"
#include "parkingjam/UICanvasAbstract.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace parkingjam {

/// The puzzle's in-level screen: level text, puzzle coins, the replay and skip buttons, the developer panel.
class GameUIController : public UICanvasAbstract {
    ENGINE_METHODS(GameUIController)
public:
    engine::RectTransform* safeAreaPanel = nullptr;
    engine::RectTransform* replayButton = nullptr;
    engine::RectTransform* skipButton = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* coinsAmountText = nullptr;
    engine::GameObject* devPanel = nullptr;
    engine::GameObject* shopScreen = nullptr;  ///< the skin store's screen, opened by the shop button

    void ReplayButton();
    void SkipButton();
    void ShopButton();
    void FirstLevelButton();
    void NextLevelButton();
    void PreviousLevel();
    void SetLevelText(int currentLevelId);
    void SetCoinsAmount(int amount);
    void SetReplayButtonVisibility(bool shown);
    void SetSkipButtonVisibility(bool shown);
    void Show();
    void Hide();
    void HideButton(engine::RectTransform* button);

protected:
    void Start() override;
};

}  // namespace parkingjam
