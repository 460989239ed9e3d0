#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "sdk/tween/Ease.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace parkingjam {

class Level;

/// The world-space panel over a level that waits for its first tap: the title and a pulsing tap text.
class EnvironmentStartPanel : public engine::MonoBehaviour {
public:
    engine::GameObject* startCanvas = nullptr;
    engine::CanvasGroup* startCanvasGroup = nullptr;
    engine::RectTransform* startCanvasRect = nullptr;
    engine::Image* titleImage = nullptr;
    engine::Text* tapToPlayText = nullptr;
    float growthDuration = 0.6f;
    float shrinkageDuration = 0.6f;
    float growthScale = 1.1f;
    float shrinkageScale = 0.9f;
    sdk::Ease growthEasing = sdk::Ease::InOutSine;
    sdk::Ease shrinkageEasing = sdk::Ease::InOutSine;

    /// Opens the panel; touch input comes on once the title has faded in.
    void ShowStartPanel();
    void Init(const Level& level);
    /// Copies the other panel as it stands; an opening under way on it goes on here from where it got to,
    /// so that touch still comes on when the lot changes while the title fades in.
    void Init(const EnvironmentStartPanel& other);
    void FadeOut(float duration);
    void Hide();

private:
    /// The opening, `elapsed` seconds of it being over already.
    engine::Routine Open(float elapsed);
    bool StillUp() const;

    float openedAt_ = -1.0f;  ///< game time the opening began at; negative while it has not
};

}  // namespace parkingjam
