#pragma once

#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/time/DateTime.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace frontend {

/// The menu's seven-day reward calendar: one reward a day, claimed on the reward panel, with a 24-hour
/// countdown to the next. Days 1 and 7 unlock a garage car, the others pay coins; after day 7 the cycle
/// starts again. Everything it remembers lives in the preference store.
class RewardTimer : public engine::MonoBehaviour {
    ENGINE_METHODS(RewardTimer)
public:
    /// The calendar of the loaded menu (weak).
    static engine::Ref<RewardTimer> Instance;

    /// Days in one cycle.
    static constexpr int kDays = 7;
    /// Seconds from a claim to the next reward.
    static constexpr float kSecondsPerReward = 86400.0f;

    engine::Canvas* rewardPanel = nullptr;                ///< the reward panel, shown while enabled
    std::vector<engine::GameObject*> ClaimBtns;           ///< claim button of each day index
    std::vector<engine::GameObject*> aCTIVATEDrEWARDiMG;  ///< highlight of the day that can be claimed
    std::vector<engine::GameObject*> Claimed;             ///< claimed mark of each day
    float timeRemaining = 0.0f;                           ///< seconds until the next reward is due
    engine::Text* timeText = nullptr;                     ///< the countdown
    engine::DateTime LastClaimed;                         ///< moment of a claim made in this visit
    engine::DateTime oldDate;                             ///< moment of the last claim (earliest when none)
    engine::GameObject* UnlockEveryThing = nullptr;       ///< the unlock-everything offer
    int Day2 = 1;                                         ///< garage index of the car of day index 1
    int Day7 = 5;                                         ///< garage index of the car of day index 6

    /// A day's claim button: grants day index `i` and starts the countdown to the next.
    void ClaimReward(int i);
    /// The close button: hides the panel.
    void back();
    /// Shows the panel (the menu's calendar button).
    void OpenPanel();
    /// Does nothing; kept for the scene's bindings.
    void LoadAD();

    /// The countdown text of `seconds`: hours (modulo 48), minutes and seconds, two digits each.
    static std::string CountdownText(double seconds);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    /// True when at least one whole day lies between the last claim and now.
    bool IsDue() const;
    void CheckTime(float stepSeconds);
    void OpeningCheck();
    void ShowDueDay(int day) const;
    void GrantReward(int day) const;
};

}  // namespace frontend
