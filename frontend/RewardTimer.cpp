/*
 * Runs a cycle of daily rewards whose state is kept in PlayerPrefs, so it carries on across
 * visits. Start reads the time of the last claim, brings the due day up to date through CheckTime
 * and only then lets OpeningCheck decide what to open. FixedUpdate repeats CheckTime, which
 * refreshes the countdown and, once a whole day has passed, reveals the due day's claim button.
 * ClaimReward marks the day, restarts the clock and pays coins or a car.
 */
#include "frontend/RewardTimer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/GameFacts.h"
#include "common/Keys.h"
#include "common/Progress.h"
#include "common/SceneUi.h"
#include "common/StoredTime.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace frontend {

engine::Ref<RewardTimer> RewardTimer::Instance;
ENGINE_RESET_STATIC(RewardTimer::Instance, nullptr);

namespace {

constexpr int kLastDay = RewardTimer::kDays - 1;
// Coins of each day index; the car days (1 and 6) pay none.
constexpr int kDayCoins[RewardTimer::kDays] = {500, 0, 600, 800, 900, 1000, 0};

void Show(const std::vector<engine::GameObject*>& objects, int index, bool value) {
    // An index with no object is ignored, so a list shorter than the cycle does no harm.
    if (index < 0 || index >= static_cast<int>(objects.size())) return;
    SceneUi::SetShown(objects[index], value);
}

void AddCoins(int amount) {
    Progress::AddToInt(Keys::coins, amount);
}

void GrantCar(int garageIndex) {
    if (garageIndex < 0 || garageIndex >= GameFacts::kGarageCars) {
        engine::Debug::LogWarning("Daily reward: no garage car " + engine::ToText(garageIndex) + " to grant");
        return;
    }
    // Garage indices count from 0 but the ownership keys from 1: index 3 is stored under
    // BoughtCar(4), as in the garage.
    engine::PlayerPrefs::SetInt(Keys::BoughtCar(garageIndex + 1), 1);
}

}  // namespace

void RewardTimer::Methods(engine::MethodTable<RewardTimer>& m) {
    m.Add("ClaimReward", &RewardTimer::ClaimReward);
    m.Add("back", &RewardTimer::back);
    m.Add("OpenPanel", &RewardTimer::OpenPanel);
    m.Add("LoadAD", &RewardTimer::LoadAD);
}

void RewardTimer::Awake() {
    Instance = this;
}

void RewardTimer::Start() {
    const std::string stored = engine::PlayerPrefs::GetString(Keys::LastClaimed, "");
    if (!stored.empty()) {
        if (const auto moment = StoredTime::Read(stored))
            oldDate = *moment;
        else
            engine::Debug::LogWarning("Daily reward: unreadable claim time \"" + stored +
                                      "\", taken as never");
    }
    // Must come before OpeningCheck, which reads the day that this call may have just advanced.
    CheckTime(0.0f);
    OpeningCheck();
    for (int i = 0; i < kDays; ++i)
        if (engine::PlayerPrefs::GetInt(Keys::DayKey(i), 0) == 1) Show(Claimed, i, true);
}

void RewardTimer::FixedUpdate() {
    CheckTime(engine::Time::deltaTime);
}

bool RewardTimer::IsDue() const {
    return (engine::DateTime::Now() - oldDate).Days() >= 1;
}

void RewardTimer::CheckTime(float stepSeconds) {
    const double elapsed = (engine::DateTime::Now() - oldDate).TotalSeconds();
    const double remaining = kSecondsPerReward - elapsed;
    if (remaining > 0.0) {
        // Worked out afresh from the clock at each check, so the subtracted step never adds up
        // from one check to the next.
        timeRemaining = static_cast<float>(remaining) - stepSeconds;
        if (timeText) timeText->text = CountdownText(timeRemaining);
    }
    if (!IsDue()) return;
    timeRemaining = 0.0f;
    // Until day 0 is claimed there is nothing to advance from, and the stored day 0 is itself the
    // one on offer.
    if (engine::PlayerPrefs::GetInt(Keys::DayKey(0), 0) == 1) {
        // The cycle has begun: the day after the last claim comes due once, however long the pause was.
        if (engine::PlayerPrefs::GetInt(Keys::clicked, 0) != 1) {
            const int day = engine::PlayerPrefs::GetInt(Keys::lastClaimedDay, 0);
            // A corrupt store may hold the largest integer; it must not wrap round to a valid day.
            engine::PlayerPrefs::SetInt(Keys::lastClaimedDay, day < INT_MAX ? day + 1 : day);
            // Closes the advance until the next claim. After day 2 is claimed, the first due check
            // stores 3 and sets this flag; later checks leave 3 alone, even ten days on.
            engine::PlayerPrefs::SetInt(Keys::clicked, 1);
        }
    }
    // Shown at every check while due, not only when the day advances: a day that came due in an earlier
    // visit (the seventh above all, which the opening check leaves alone) must still be claimable.
    ShowDueDay(engine::PlayerPrefs::GetInt(Keys::lastClaimedDay, 0));
}

void RewardTimer::ShowDueDay(int day) const {
    if (day < 0 || day > kLastDay) return;
    Show(ClaimBtns, day, true);
    Show(aCTIVATEDrEWARDiMG, day, true);
}

void RewardTimer::OpeningCheck() {
    const int day = engine::PlayerPrefs::GetInt(Keys::lastClaimedDay, 0);
    if (day > kLastDay - 1 || day < 0) return;
    if (IsDue()) {
        ShowDueDay(day);
        // FirstTime is set by the menu's first-run settings, so the panel does not open by itself
        // before that has happened.
        if (rewardPanel && engine::PlayerPrefs::GetInt(Keys::FirstTime, 0) == 1)
            rewardPanel->SetEnabled(true);
    } else if (engine::PlayerPrefs::GetInt(Keys::IsAllInAppPurchased, 0) != 1) {
        if (engine::IsAlive(UnlockEveryThing)) UnlockEveryThing->SetActive(true);
    }
}

void RewardTimer::ClaimReward(int i) {
    if (i < 0 || i > kLastDay) {
        engine::Debug::LogWarning("Daily reward: no day " + engine::ToText(i));
        return;
    }
    engine::PlayerPrefs::SetInt(Keys::DayKey(i), 1);
    Show(aCTIVATEDrEWARDiMG, i, false);
    Show(Claimed, i, true);
    // Lets CheckTime advance the day once more when the next reward falls due.
    engine::PlayerPrefs::SetInt(Keys::clicked, 0);
    LastClaimed = engine::DateTime::Now();
    engine::PlayerPrefs::SetString(Keys::LastClaimed, StoredTime::Text(LastClaimed));
    if (timeText) timeText->SetEnabled(true);
    timeRemaining = kSecondsPerReward;
    // The last claim ends the cycle: the day returns to 0 and every day key is cleared, including
    // the one set above. With day 0's key at 0, CheckTime skips the advance and offers day 0 next.
    // Otherwise day i is stored, and i + 1 comes due.
    if (engine::PlayerPrefs::GetInt(Keys::lastClaimedDay, 0) >= kLastDay) {
        engine::PlayerPrefs::SetInt(Keys::lastClaimedDay, 0);
        for (int day = 0; day < kDays; ++day) engine::PlayerPrefs::SetInt(Keys::DayKey(day), 0);
    } else {
        engine::PlayerPrefs::SetInt(Keys::lastClaimedDay, i);
    }
    // Restarts the wait for IsDue. With the old time left in place, the next check would still
    // find a reward due and show a claim button again.
    oldDate = engine::DateTime::Now();
    Show(ClaimBtns, i, false);
    GrantReward(i);
    if (rewardPanel) rewardPanel->SetEnabled(false);
}

void RewardTimer::GrantReward(int day) const {
    // Day2 and Day7 hold garage indices, not day numbers. The table's zeros for these two days are
    // never read, and ClaimReward has already checked the range that the table lookup relies on.
    if (day == 1)
        GrantCar(Day2);
    else if (day == kLastDay)
        GrantCar(Day7);
    else
        AddCoins(kDayCoins[day]);
}

void RewardTimer::back() {
    if (rewardPanel) rewardPanel->SetEnabled(false);
}

void RewardTimer::OpenPanel() {
    if (rewardPanel) rewardPanel->SetEnabled(true);
}

void RewardTimer::LoadAD() {}

std::string RewardTimer::CountdownText(double seconds) {
    // A reward that fell due between two checks has no time left, never a negative one.
    if (!(seconds > 0.0)) seconds = 0.0;
    const auto part = [](double value, double modulo) {
        return static_cast<int>(std::floor(std::fmod(value, modulo)));
    };
    // 3725 seconds gives 01:02:05: one whole hour, 62 minutes modulo 60, and 5 seconds left over.
    // Hours wrap at 48, not 24, so 25 hours reads 25:00:00.
    return engine::Format("{0:00}:{1:00}:{2:00}", part(seconds / 3600.0, 48.0), part(seconds / 60.0, 60.0),
                          part(seconds, 60.0));
}

}  // namespace frontend
