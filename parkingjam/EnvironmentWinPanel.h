#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace parkingjam {

/// The world-space panel of a won level: the coins rained in, the x3 button and the decline text. In this
/// game it hands the win over to the scene layer's complete screen 3 s after it opens.
class EnvironmentWinPanel : public engine::MonoBehaviour {
    ENGINE_METHODS(EnvironmentWinPanel)
public:
    engine::GameObject* winCanvas = nullptr;
    engine::CanvasGroup* winCanvasGroup = nullptr;
    engine::RectTransform* winCanvasRect = nullptr;
    engine::Text* perfectText = nullptr;
    engine::Image* coinImage = nullptr;
    engine::Text* coinsText = nullptr;
    engine::GameObject* getX3Button = nullptr;
    engine::Text* getX3ButtonText = nullptr;
    engine::Image* videoImage = nullptr;
    engine::Text* noThanksText = nullptr;
    engine::BoxCollider* buttonCollider = nullptr;
    bool isBouncingCoin = false;

    engine::Vector3 CoinGatherPoint() const;

    /// Opens the panel and schedules the hand-over.
    void Show();
    /// Reached by Invoke 3 s after Show.
    void CompleteNow();
    void ShowButtons();
    void HideWinCanvas();
    void BounceCoin();
    void SetCoinsAmount(int amount);
    /// Copies the other panel's active state, sizes, alpha, font sizes and button collider.
    void Init(const EnvironmentWinPanel& other);
    /// Goes on with the win the other panel shows (a lot changed meanwhile): its coin count, its pending
    /// hand-over at the moment it was due, and its buttons as far as they had come in.
    void ContinueWin(const EnvironmentWinPanel& other);
    /// Puts the panel away: no hand-over, no fades, nothing shown (its lot is being replaced).
    void Close();

private:
    void ShowButtonsFrom(float elapsed);

    float handOverDue_ = -1.0f;     ///< game time the hand-over is due at; negative when none is pending
    float buttonsShownAt_ = -1.0f;  ///< game time the buttons began to come in; negative while hidden
};

}  // namespace parkingjam
