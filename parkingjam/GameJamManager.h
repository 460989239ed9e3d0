#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
class AdsManager;

namespace parkingjam {

/// The game's layer over the puzzle: banners, the double-reward video, the "coins" balance, the level
/// events, the two-stage complete screen, the loading panel and the way back to the menu.
class GameJamManager : public engine::MonoBehaviour {
    ENGINE_METHODS(GameJamManager)
public:
    /// The live layer; null once its scene is gone.
    static engine::Ref<GameJamManager> Instance;

    // Set by the scene.
    engine::GameObject* CompletePanel_1 = nullptr;
    engine::GameObject* CompletePanel_2 = nullptr;
    engine::GameObject* LoadingPanel = nullptr;
    engine::GameObject* LoadingBar = nullptr;
    engine::GameObject* DoubleRewardBtn = nullptr;
    engine::GameObject* DoubleRewardPanel = nullptr;
    engine::GameObject* TapToPlayPanel = nullptr;
    engine::GameObject* nextBtn = nullptr;
    engine::GameObject* homeBtn = nullptr;
    engine::GameObject* restartBtn = nullptr;
    std::vector<engine::Text*> scoreTexts;  ///< coins, bonus, objective, total

    engine::Ref<AdsManager> adsManager;
    int eventLvl = 0;

    /// Reached by Invoke 2 s after creation: the level-start event.
    void SendEvent();
    /// The puzzle was won: pays the level and opens the complete screen (once).
    void CompleteMethod();
    /// Reached by Invoke 4 s after CompleteMethod.
    void CompleteMethod_2();
    void DoubleReward();
    void AddCoinsForDoubleReward();
    void EnableExtraBtn();
    void NoThanksMethod();
    void Next();
    void Restart();
    void Home();
    void TapToPlay();
    void Pause();
    void Resume();
    void ShowInterstitial();
    void LoadInterstitial();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Log(const std::string& text) const;
    /// True for the first exit of the complete screen; later presses are ignored.
    bool BeginLeaving();

    bool completed_ = false;
    bool leaving_ = false;
    int levelAtStart_ = 0;
};

}  // namespace parkingjam
