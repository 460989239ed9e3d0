/*
 * Drives the daily reward panel through simulated days and checks what each opening shows, pays
 * and lights up. OpenOn sets the clock, builds a new panel, runs one frame and returns the result
 * as an Opening. The streak itself lives in the Database, which outlasts the single panels of a
 * test, so the order of the openings matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/data/DailyRewardSystem.h"
#include "classic/data/Database.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "tests/support/TestWorld.h"

using classic::DailyRewardSystem;
using classic::Database;
using testing_support::TestWorld;

namespace {

// What one opening of the panel did.
struct Opening {
    bool shown = false;  // the panel stayed visible
    int gold = 0;        // gold paid
    int lit = -1;        // the button made interactable, or -1
    bool operator==(const Opening&) const = default;
};

// Lets a failed comparison print the fields of both openings.
std::ostream& operator<<(std::ostream& out, const Opening& o) {
    return out << "{shown " << o.shown << ", gold " << o.gold << ", lit " << o.lit << "}";
}

class DailyRewardTest : public ::testing::Test {
protected:
    DailyRewardTest() {
        // The clock must be set before the store is first used, because creating the store records
        // the current day as the start of the streak.
        SetDay(0);
        Database::Instance();  // the install happens on day 0
    }

    static void SetDay(int day) {
        // Noon keeps the time of day constant, so only the date changes. Negative offsets work
        // too: -3 gives 7 May.
        engine::Clock::SetNow(engine::DateTime(2026, 5, 10, 12, 0, 0).AddDays(day));
    }

    // Opens a fresh panel on `day`, as a menu start would.
    Opening OpenOn(int day) {
        SetDay(day);
        auto& panel = world.Create("DailyReward" + std::to_string(++openings_));
        std::vector<engine::Button*> buttons;
        for (int i = 0; i < 5; ++i)
            buttons.push_back(
                world.Create("Day" + std::to_string(i + 1), &panel).AddComponent<engine::Button>());
        // Rewards and buttons are filled in before the frame below, in which the panel starts and
        // pays.
        auto* reward = panel.AddComponent<DailyRewardSystem>();
        reward->day1_reward = 100;
        reward->day2_reward = 200;
        reward->day3_reward = 300;
        reward->day4_reward = 400;
        reward->big_reward = "camaro";
        reward->buttons = buttons;
        Database& db = Database::Instance();
        const int goldBefore = db.Gold;
        world.Frame();
        // Gold is reported as a difference, since the balance carries over from one opening to the
        // next.
        Opening result{panel.activeSelf(), db.Gold - goldBefore, -1};
        for (int i = 0; i < 5; ++i)
            if (buttons[static_cast<std::size_t>(i)]->interactable) result.lit = i;
        return result;
    }

    TestWorld world;
    int openings_ = 0;
};

TEST_F(DailyRewardTest, FiveDayStreakThenARestDayThenANewStreak) {
    const Opening paid1{true, 100, 0}, paid2{true, 200, 1}, paid3{true, 300, 2}, paid4{true, 400, 3},
        vehicle{true, 0, 4}, hidden{false, 0, -1};
    // Day 0 is opened twice to show that a second visit pays nothing. Day 5 is the rest day after
    // the vehicle, and day 6 pays 100 as the first day of a new streak.
    const std::vector<std::pair<int, Opening>> days = {{0, paid1}, {0, hidden},  {1, paid2},  {2, paid3},
                                                       {3, paid4}, {4, vehicle}, {5, hidden}, {6, paid1}};
    for (auto [day, expected] : days) EXPECT_EQ(OpenOn(day), expected) << "day " << day;
    EXPECT_TRUE(Database::Instance().CheckBus("camaro"));
    EXPECT_EQ(Database::Instance().DailyRewardGiven, Database::Today());
}

TEST_F(DailyRewardTest, AMissedDayRestartsTheStreak) {
    EXPECT_EQ(OpenOn(0).gold, 100);
    EXPECT_EQ(OpenOn(1).gold, 200);
    // Day 2 was missed, so day 3 counts as a first day and pays 100 instead of 300, and day 4
    // follows as the second.
    EXPECT_EQ(OpenOn(3), (Opening{true, 100, 0}));
    EXPECT_EQ(OpenOn(4).gold, 200);
}

TEST_F(DailyRewardTest, TheVehicleOfDayFiveIsGivenOnlyOnce) {
    Database& db = Database::Instance();
    db.addBus("camaro");
    for (int day = 0; day < 5; ++day) OpenOn(day);
    // The vehicle was already owned before the streak reached its fifth day, so the list must hold
    // it once.
    EXPECT_EQ(db.Busses.get(), (std::vector<std::string>{"golf", "subaru", "camaro"}));
    EXPECT_TRUE(world.Logged("Reward gvng for:100"));
}

TEST_F(DailyRewardTest, AClockSetBackInsideTheStreakPaysThatDayAgain) {
    OpenOn(0);
    OpenOn(1);
    OpenOn(2);
    // The streak began on day 0, so day 1 is again its second day and pays 200, although that was
    // paid before.
    EXPECT_EQ(OpenOn(1).gold, 200);
    // Before the streak's first day nothing matches.
    EXPECT_EQ(OpenOn(-3), (Opening{false, 0, -1}));
}

TEST_F(DailyRewardTest, FewerButtonsThanDaysStillPay) {
    SetDay(0);
    auto* reward = world.Make<DailyRewardSystem>("Panel");
    reward->day1_reward = 50;
    world.Frame();
    // The panel has no buttons at all, yet the first day's 50 is added to the default 2000.
    EXPECT_EQ(Database::Instance().Gold, 2050);
}

}  // namespace
