/*
 * Pays a login streak when the panel starts, working out the streak day from two stored day
 * numbers. Start compares today with the last paid day, then either hides the panel or passes the
 * streak day to GiveReward, which pays it and records today.
 */
#include "classic/data/DailyRewardSystem.h"

#include "classic/data/Database.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace classic {

namespace {
constexpr int kStreakDays = 5;
}

void DailyRewardSystem::Methods(engine::MethodTable<DailyRewardSystem>& /*m*/) {}

void DailyRewardSystem::Start() {
    for (engine::Button* button : buttons)
        if (engine::IsAlive(button)) button->interactable = false;

    Database& db = Database::Instance();
    currentday = Database::Today();
    const int given = db.DailyRewardGiven;
    if (given == currentday) {
        gameObject()->SetActive(false);
        // With 100 paid last, day 101 keeps the streak, while day 102 restarts it and pays day 1.
        return;
    }
    // Two or more days since the last payment: the streak was broken.
    if (static_cast<long long>(currentday) - given > 1) db.DailyRewardDay = currentday;

    const long long offset = static_cast<long long>(currentday) - db.DailyRewardDay;
    // A streak begun on day 100 pays through 104. On 105 the offset is 5, so nothing is paid or
    // recorded, and 106 then counts as a gap and starts anew.
    if (offset < 0 || offset >= kStreakDays) {
        gameObject()->SetActive(false);
        return;
    }
    GiveReward(static_cast<int>(offset) + 1);
}

void DailyRewardSystem::GiveReward(int day) {
    engine::Debug::Log("Reward gvng for:" + std::to_string(day1_reward));
    Database& db = Database::Instance();
    const int index = day - 1;
    // A missing button does not stop the payment below.
    if (index < static_cast<int>(buttons.size()) && engine::IsAlive(buttons[static_cast<std::size_t>(index)]))
        buttons[static_cast<std::size_t>(index)]->interactable = true;

    const int gold[] = {day1_reward, day2_reward, day3_reward, day4_reward};
    if (day >= 1 && day <= 4) {
        db.Gold += gold[index];
    } else if (day == kStreakDays && !db.CheckBus(big_reward)) {
        if (big_reward.empty())
            engine::Debug::LogWarning("The daily reward's vehicle for day 5 is not set; nothing is given.");
        else
            db.addBus(big_reward);
    }
    // Recorded even when day 5 gave nothing, so another start today hides the panel.
    db.DailyRewardGiven = currentday;
}

}  // namespace classic
