#pragma once

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "parking/AllLevelRewards.h"

namespace engine {
class Text;
}
class AdsManager;

namespace freeroam {

/// The controller of the free-roam scene: switches on the chosen car, applies the sound settings, shows the
/// phone and the mission givers for the mission handler, runs pause, resume, restart and home, the periodic
/// countdown that ends in the remove-ads offer, and the reward screen that follows a completed mission.
class GameManagerFreeMode : public engine::MonoBehaviour {
    ENGINE_METHODS(GameManagerFreeMode)
public:
    /// The live controller: the first one created while none was live; null once its scene is gone.
    static engine::Ref<GameManagerFreeMode> instance;

    // Set by the scene, as an editor would.
    std::vector<engine::GameObject*> AllCars;    ///< one drivable car per garage car number
    engine::GameObject* LoadingPanel = nullptr;  ///< full-screen cover of Restart and Home
    engine::GameObject* PausePanel = nullptr;    ///< the pause screen
    engine::GameObject* LoadingBar = nullptr;    ///< carries the filled image of the load back to the menu
    engine::GameObject* Environment = nullptr;   ///< the city; switched on at creation
    engine::GameObject* mobilePanel = nullptr;   ///< the phone on which the mission handler offers
    float missionTime = 0.0f;                    ///< declared for the scene; nothing reads it
    std::vector<engine::GameObject*> ClaimRewardBtns;  ///< the multiplier's claim buttons (at least 5)
    engine::GameObject* DoubleRewardBtn = nullptr;     ///< declared for the scene; not driven here
    engine::GameObject* MultixPanel = nullptr;         ///< the multiplier panel, with its animation
    engine::GameObject* nextBtn = nullptr;             ///< back to free driving
    engine::GameObject* homeBtn = nullptr;             ///< back to the menu
    std::vector<engine::Text*> scoreTexts;             ///< bronze, silver, gold and total
    engine::GameObject* DoubleRewardPanel = nullptr;   ///< shown when the double reward is paid
    engine::Ref<AdsManager> adsManager;                ///< the advertising manager found at creation, if any
    engine::GameObject* Mission = nullptr;             ///< root of the mission givers
    std::shared_ptr<const parking::AllLevelRewards> rewardSystem;  ///< reward rows by mission number
    engine::GameObject* RemoveAdsINAPP = nullptr;                  ///< the remove-ads offer
    engine::GameObject* countdownPanel = nullptr;                  ///< counts down before the offer
    engine::Text* countdownText = nullptr;                         ///< the whole seconds left

    // State of the visit.
    float countdownTime = 5.0f;         ///< seconds of one countdown
    float currentCountdownTime = 0.0f;  ///< seconds left in the running countdown
    bool isCountingDown = false;        ///< a countdown runs
    bool isGamePaused = false;          ///< between GamePause and GameResume
    bool isLevelCompleted = false;      ///< from a mission's completion to the handler's Next
    bool isLevelFailed = false;         ///< declared; free roam has no fail
    int multiply = 0;                   ///< the multiplier chosen on the reward screen

    /// Reached by InvokeRepeating every 70 s: starts a countdown while ads are not removed.
    void StartCountdownBeforeAd();
    /// Opens the remove-ads offer.
    void ShowINAPP();
    /// Ends a running countdown and closes the countdown and the offer.
    void StopCountdown();
    /// The offer's close button: an interstitial.
    void ShowIAD();
    /// The offer's purchase: removes ads for good.
    void Removeads();
    /// Holds the game under the pause screen.
    void GamePause();
    /// Leaves the pause at full volume.
    void GameResume();
    /// Loads the scene again.
    void Restart();
    /// Back to the menu.
    void Home();
    /// A giver entered: shows the phone with that mission's offer.
    void GiveMissionNumber(int number);
    /// A giver left: hides the phone (the offer stays set up).
    void DisableMission();
    /// A mission accepted: hides the givers.
    void MissionObject();
    /// The reward screen's next button.
    void Next();
    /// A claim button: a video for the mission's reward times `multiplier`.
    void MultixReward(int multiplier);
    /// Run by the advertising manager once the multiplier's video was watched.
    void AddCoinsForMultiX();
    /// The double-reward video.
    void DoubleReward();
    /// Run by the advertising manager once the double reward's video was watched.
    void AddCoinsForDoubleReward();
    /// The reward screen's decline button.
    void NoThanksMethod();
    /// Ends the reward offers and shows the exit buttons.
    void EnableExtraBtns();
    /// Writes the accepted mission's reward row to the texts, granting nothing.
    void giveReward();
    /// Does nothing: the advertising manager loads its interstitials itself.
    void LoadInterstitial();
    /// Empty operations the scene may bind.
    void ActiveMobile();
    void ActiveAgain();
    /// Puts the reward screen as it was first shown: claim buttons and the multiplier's animation on, the
    /// decline button waiting for its delay again, the exit buttons and the double-reward panel hidden.
    void ResetRewardScreen();

    /// Writes the four reward texts (as many as the scene has).
    void SetScoreTexts(int bronze, int silver, int gold, int total);
    /// Sends an analytics event while the advertising manager was found.
    void SendEvent(const std::string& name) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// The reward row of the accepted mission, or null.
    const parking::LevelReward* AcceptedMissionReward() const;
};

}  // namespace freeroam
