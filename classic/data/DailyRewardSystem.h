#pragma once

#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"

namespace engine {
class Button;
}

namespace classic {

/// The five-day login streak of the classic menu: opening it on a new day pays that day at once.
///
/// Days 1 to 4 pay gold, day 5 a vehicle; the streak lives in the store (DailyRewardDay, DailyRewardGiven).
/// A missed day, or the day after day 5, starts a new streak.
class DailyRewardSystem : public engine::MonoBehaviour {
    ENGINE_METHODS(DailyRewardSystem)
public:
    int day1_reward = 0;                   ///< gold paid on streak day 1
    int day2_reward = 0;                   ///< gold paid on streak day 2
    int day3_reward = 0;                   ///< gold paid on streak day 3
    int day4_reward = 0;                   ///< gold paid on streak day 4
    std::string big_reward;                ///< vehicle identifier given on streak day 5
    std::vector<engine::Button*> buttons;  ///< one per streak day, in day order; the paid one lights up
    int currentday = 0;                    ///< today's day number, taken at start

    /// Pays today's streak day, or hides the panel when today was paid or the streak rests.
    void Start() override;

private:
    void GiveReward(int day);
};

}  // namespace classic
