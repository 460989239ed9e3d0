#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "parkingjam/SwipeDirection.h"
#include "parkingjam/TutorialDatabase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace parkingjam {

class Level;
class MovableController;

/// The swipe tutorial of the first levels: one car at a time may move, the way a pointer shows.
class TutorialController : public engine::MonoBehaviour {
public:
    static engine::Ref<TutorialController> instance;

    std::shared_ptr<TutorialDatabase> database;
    engine::GameObject* tutorialCanvas = nullptr;
    engine::RectTransform* tutorialCanvasRect = nullptr;
    engine::Image* pointerImage = nullptr;

    struct Step {
        engine::Ref<MovableController> movable;
        SwipeDirection direction = SwipeDirection::Top;
    };
    static std::vector<Step> steps;
    static const TutorialInfo* tutorial;
    static bool Active;
    static int CurrentStepId;

    static void Init(const Level* level);
    /// Whether a drag (press minus current point) goes the way the current step teaches.
    static bool Approve(const engine::Vector2& drag);
    /// The way a drag vector (press minus current point) swipes.
    static SwipeDirection DirectionOf(const engine::Vector2& drag);
    static void NextStep();
    static void SetInteractables();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Puts the statics back as they were before the scene: nothing of it may be read once it is gone.
    static void ForgetScene();

    void PointerAnimation();
    void StopPointer();
    void ShowCanvas(bool shown);
};

}  // namespace parkingjam
