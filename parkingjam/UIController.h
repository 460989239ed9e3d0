#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace parkingjam {

class GameUIController;

/// The puzzle's screen UI: the black fade of the scene start and the game screen.
class UIController : public engine::MonoBehaviour {
public:
    static engine::Ref<UIController> instance;

    engine::Image* blackFadePanel = nullptr;
    engine::GameObject* blackFadeCanvas = nullptr;
    GameUIController* gameUI = nullptr;

    static void SetLevel(int currentLevelId);
    static void SetReplayButtonVisibility(bool shown);
    static void SetSkipButtonVisibility(bool shown);
    /// The screen height above the safe area, computed once.
    static float SafeAreaTopOffset();
    void BlackFadeOut();
    void DoHidden(std::function<void()> action);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Hidden(std::function<void()> action);
};

}  // namespace parkingjam
