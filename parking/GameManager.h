#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "parking/AllLevelRewards.h"

namespace engine {
class Text;
}
class AdsManager;

namespace parking {

class CarCollisions;

/// The controller of the simple-parking scene: switches on the chosen level, places the chosen car at its
/// start marker, and runs the win, fail, extra-chance, pause, reward and purchase-grant flows.
class GameManager : public engine::MonoBehaviour {
    ENGINE_METHODS(GameManager)
public:
    /// The controller of the loaded parking scene (the last one created); null once its scene is gone.
    static engine::Ref<GameManager> Instance;

    // Set by the scene, as an editor would.
    engine::GameObject* newlyCreatedEnvironment = nullptr;  ///< the surroundings shared by every level
    std::vector<engine::GameObject*> Levels;                ///< one per level, index = level number - 1
    std::vector<engine::Transform*> CarPositions;           ///< the start marker of each level, same index
    std::vector<engine::GameObject*> carObjects;            ///< the selectable cars, index = "selected_car"
    engine::Text* LevelText = nullptr;                      ///< the level label
    engine::GameObject* DummyLoading = nullptr;             ///< the full-screen loading cover
    engine::GameObject* PausePanel = nullptr;               ///< the pause panel

    engine::GameObject* CompletePanel_1 = nullptr;            ///< the win panel, shown at once
    engine::GameObject* CompletePanel_2 = nullptr;            ///< the reward panel, shown 4 s after the win
    std::vector<engine::Text*> scoreTexts;                    ///< bronze, silver, gold and total amounts
    engine::GameObject* MultixPanel = nullptr;                ///< the multiplier offer (with an animator)
    std::vector<engine::GameObject*> ClaimRewardBtns;         ///< the multiplier buttons
    engine::GameObject* DoubleRewardBtn = nullptr;            ///< the double-reward button
    engine::GameObject* DoubleRewardPanel = nullptr;          ///< shown when the double reward is granted
    engine::GameObject* nextBtn = nullptr;                    ///< the way to the next level
    engine::GameObject* homeBtn = nullptr;                    ///< the way to the menu
    engine::GameObject* FailPanel_1 = nullptr;                ///< the extra-chance offer with its countdown
    engine::Text* remainingRewardTimer = nullptr;             ///< the countdown text
    engine::GameObject* GetExtraChanceBtn = nullptr;          ///< the extra-chance button
    engine::GameObject* GetExtraChanceRewardPanel = nullptr;  ///< shown when the extra chance is granted
    engine::GameObject* FailPanel_2 = nullptr;                ///< the final fail panel
    std::shared_ptr<const AllLevelRewards> rewardSystem;      ///< the per-level reward table

    // State of the attempt.
    int selected_level = 0;                   ///< 1-based during set-up, the 0-based index afterwards
    engine::GameObject* targetCar = nullptr;  ///< the car in play
    engine::Ref<AdsManager> adsManager;       ///< the advertising manager found at set-up, if any
    int eventLevelNumber = 0;                 ///< 1-based level number used in event names
    std::string eventLevelNumberString;       ///< the same in decimal
    bool once = false;                        ///< the result interstitial of this attempt was requested
    int timer = 10;                           ///< seconds left in the extra-chance countdown
    bool isTimePassed = true;  ///< while set, the end of the countdown opens the final fail panel
    bool rewardGot = false;    ///< the extra chance was granted
    int multiply = 0;          ///< the multiplier chosen on the reward panel

    // Navigation and pause, bound to the scene's buttons.
    /// The following level up to level 20 (20 leads to 21); from 21 on a random level from 10 to 18.
    void Next();
    /// Loads the scene again: a fresh attempt.
    void Restart();
    /// Back to the menu.
    void Home();
    /// Asks for an interstitial; the pause itself opens when the manager hands back.
    void GamePause();
    /// Leaves the pause at full volume.
    void GameResume();
    /// Holds the game while the controls panel is open.
    void OpenControls();
    /// Lets the game run again.
    void CloseControls();
    /// Offers the rate-the-app popup on every third level until the player has rated.
    void ShowRateUs();
    /// Reached by Invoke: hides the loading cover.
    void TurnOffDummyLoading();
    /// The continuation of GamePause: opens the pause panel and holds time.
    void afterpause();

    // Outcomes.
    /// The win: pays 1000 coins, may open the next level and shows the reward panel 4 s later.
    void CompleteMethod();
    /// Reached by Invoke: the reward panel with the level's amounts and, when a video is ready, the offer.
    void CompleteMethod_2();
    /// The fail: opens the extra-chance offer and starts its countdown.
    void FailMethod();
    /// Reached by Invoke: one second of the extra-chance countdown.
    void FailRewardTimer();
    /// Reached by Invoke: the final fail panel.
    void FailMethod_2();
    /// Reached by Invoke: shows the home button.
    void ActivateHomeBtn();
    /// The result interstitial, requested at most once per attempt.
    void ShowInterstitial();
    /// A plain reward video for 100 coins.
    void ShowRewarded();
    /// The multiplier offer: a video that pays the level's amounts times `multiplier`.
    void MultixReward(int multiplier);
    /// Declines the offers.
    void NoThanksMethod();
    /// The double-reward video.
    void DoubleReward();
    /// The extra-chance video: five more hits.
    void GetExtraChance();
    /// Ends the reward offers and shows the way on.
    void EnableExtraBtns();

    // Rewards, run by the advertising manager once a video was watched.
    void AddCoinsOnRewardedVideo();
    void AddCoinsForMultiX();
    void AddCoinsForDoubleReward();
    void GetExtraChanceReward();

    // Purchase grants, called by the purchase router while no menu is loaded.
    void RemoveAdsIAP_Success();
    void UnlockCarsIAP_Success();
    void UnlockLevelsIAP_Success();
    void BuyAllIAP_Success();

protected:
    void Awake() override;
    void Start() override;

private:
    /// The judge on the car in play (or any in the scene).
    CarCollisions* Judge() const;
    /// The reward row of the stored level, or null.
    const LevelReward* StoredLevelReward() const;
    void SetScoreTexts(const std::string& bronze, const std::string& silver, const std::string& gold,
                       const std::string& total);
    void SendEvent(const std::string& name) const;
};

}  // namespace parking
