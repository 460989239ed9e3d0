// The seven-day daily reward over a settable clock.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/Keys.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/text/CultureInfo.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frontend/RewardTimer.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using frontend::RewardTimer;

// Car indexes here count from 0 while the stored keys count from 1, hence the + 1 where they are
// checked: index 1 is car 2 and index 5 is car 6.
constexpr int kDay2Car = 1;
constexpr int kDay7Car = 5;

// One menu visit's reward calendar, built as the menu scene has it.
class RewardTimerTest : public ::testing::Test {
protected:
    // Each visit starts with a new RewardTimer, so what survives from one visit to the next can
    // only come from PlayerPrefs and the clock. The members timer, root and offer are replaced, so
    // a pointer kept from an earlier visit is no longer valid.
    void Visit() {
        // The old calendar is removed at once, with its children, so that two timers are not
        // running over the same keys during the frame below.
        if (root) engine::Object::DestroyImmediate(root);
        root = &world.Create("DailyReward");
        timer = root->AddComponent<RewardTimer>();
        auto& panel = world.Create("rewardPanel", root);
        timer->rewardPanel = panel.AddComponent<engine::Canvas>();
        // Closed by hand before the first frame, so an open panel afterwards was opened by the
        // timer.
        timer->rewardPanel->SetEnabled(false);
        for (int day = 0; day < RewardTimer::kDays; ++day) {
            timer->ClaimBtns.push_back(&Hidden("ClaimBtn" + std::to_string(day)));
            timer->aCTIVATEDrEWARDiMG.push_back(&Hidden("Highlight" + std::to_string(day)));
            timer->Claimed.push_back(&Hidden("Claimed" + std::to_string(day)));
        }
        timer->timeText = world.Create("timeText", root).AddComponent<engine::Text>();
        offer = &Hidden("UnlockEveryThing");
        timer->UnlockEveryThing = offer;
        timer->Day2 = kDay2Car;
        timer->Day7 = kDay7Car;
        // One frame lets the timer start, with its lists and references already filled in above.
        world.Frame();
    }
    // Objects begin inactive, so whatever a test finds active was shown by the timer.
    engine::GameObject& Hidden(const std::string& name) {
        auto& object = world.Create(name, root);
        object.SetActive(false);
        return object;
    }
    bool ButtonShown(int day) const { return timer->ClaimBtns[day]->activeSelf(); }
    bool HighlightShown(int day) const { return timer->aCTIVATEDrEWARDiMG[day]->activeSelf(); }
    // Gives -1 when no claim button shows, the day when exactly one does, and 99 when there are
    // more. With buttons 2 and 5 showing, shown goes from -1 to 2 and then to 99, which equals no
    // day from 0 to 6, so a test expecting a single button fails.
    int ShownButton() const {
        int shown = -1;
        for (int day = 0; day < RewardTimer::kDays; ++day)
            if (ButtonShown(day)) shown = shown == -1 ? day : 99;
        return shown;
    }
    bool PanelOpen() const { return timer->rewardPanel->enabled(); }
    static int Coins() { return PlayerPrefs::GetInt(Keys::coins); }
    static void LaterBy(const TimeSpan& span) { Clock::Advance(span); }

    testing_support::TestWorld world;
    engine::GameObject* root = nullptr;
    RewardTimer* timer = nullptr;
    engine::GameObject* offer = nullptr;
};

TEST_F(RewardTimerTest, AWholeCycleFromAnEmptyStoreWithOneVisitADay) {
    Clock::SetNow(DateTime(2026, 3, 1, 10, 0, 0));
    Visit();
    EXPECT_EQ(ShownButton(), 0);
    EXPECT_TRUE(HighlightShown(0));
    EXPECT_FALSE(PanelOpen()) << "the panel opens by itself only from the second menu visit on";
    EXPECT_FALSE(offer->activeSelf());

    timer->ClaimReward(0);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::DayKey(0)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::lastClaimedDay, -1), 0);
    EXPECT_TRUE(timer->Claimed[0]->activeSelf());
    EXPECT_EQ(ShownButton(), -1);
    world.Frame();
    // The frame takes a fraction of a second off the 24 hours, and the text cuts fractions instead
    // of rounding them, so the display already reads one second less.
    EXPECT_EQ(timer->timeText->text, "23:59:59");
    // Stands for an earlier menu visit, after which the panel is allowed to open by itself.
    PlayerPrefs::SetInt(Keys::FirstTime, 1);

    // The zeros are the two days that give a car instead of coins. The running total goes 500,
    // 500, 1100, 1900, 2800, 3800, 3800.
    const int coinsOfDay[RewardTimer::kDays] = {500, 0, 600, 800, 900, 1000, 0};
    int coins = 500;
    for (int day = 1; day < RewardTimer::kDays; ++day) {
        LaterBy(TimeSpan::FromHours(24));
        Visit();
        EXPECT_EQ(ShownButton(), day);
        EXPECT_TRUE(HighlightShown(day));
        EXPECT_EQ(PanelOpen(), day <= 5) << "day " << day << ": the seventh day is opened by hand";
        for (int claimed = 0; claimed < day; ++claimed) EXPECT_TRUE(timer->Claimed[claimed]->activeSelf());
        timer->ClaimReward(day);
        coins += coinsOfDay[day];
        EXPECT_EQ(Coins(), coins) << "day " << day;
        EXPECT_FALSE(PanelOpen());
    }
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::BoughtCar(kDay2Car + 1)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::BoughtCar(kDay7Car + 1)), 1);
    // The default of -1 tells a missing key from a cleared one: the seventh claim must write 0 to
    // each day, not delete the keys.
    for (int day = 0; day < RewardTimer::kDays; ++day)
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::DayKey(day), -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::lastClaimedDay, -1), 0);

    LaterBy(TimeSpan::FromHours(24));
    Visit();
    EXPECT_EQ(ShownButton(), 0) << "a new cycle begins";
    EXPECT_FALSE(timer->Claimed[0]->activeSelf());
}

TEST_F(RewardTimerTest, TheNextRewardComesDueAWholeDayAfterTheClaim) {
    Clock::SetNow(DateTime(2026, 3, 1, 10, 0, 0));
    Visit();
    timer->ClaimReward(0);
    // This is 23 h 59 min after the claim, so one minute is left to wait.
    Clock::SetNow(DateTime(2026, 3, 2, 9, 59, 0));
    Visit();
    EXPECT_EQ(ShownButton(), -1);
    // Comparing as text works because the fields have a fixed width of two digits, so alphabetical
    // order is also time order. The range allows for the time the frame itself takes.
    EXPECT_LE(timer->timeText->text, "00:01:00");
    EXPECT_GE(timer->timeText->text, "00:00:58");
    EXPECT_TRUE(offer->activeSelf()) << "with nothing due the unlock-everything offer opens";
    world.RunSeconds(61.0f);
    EXPECT_EQ(ShownButton(), 1) << "the periodic check finds it due while the menu is open";
    // The key moves on when the reward falls due, before it is claimed. It therefore holds the day
    // on offer, in spite of its name.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::lastClaimedDay), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::clicked), 1);
}

TEST_F(RewardTimerTest, TheCountdownStopsAtZeroWhenTheRewardFallsDueWhileTheMenuIsOpen) {
    Clock::SetNow(DateTime(2026, 3, 1, 10, 0, 0));
    Visit();
    timer->ClaimReward(0);
    // A hundredth of a second before it falls due: less than one physics step of the countdown remains.
    Clock::SetNow(DateTime(2026, 3, 2, 9, 59, 59));
    LaterBy(TimeSpan::FromMilliseconds(990));
    Visit();
    // The text is checked after each frame because a negative remainder might show for just one
    // frame, between the moment the wait runs out and the check that finds the reward due.
    for (int frame = 0; frame < 120; ++frame) {
        world.Frame();
        ASSERT_EQ(timer->timeText->text.find('-'), std::string::npos) << timer->timeText->text;
    }
    EXPECT_EQ(ShownButton(), 1);
    EXPECT_EQ(timer->timeText->text, "00:00:00");
}

TEST_F(RewardTimerTest, MissedDaysNeitherResetNorSkip) {
    Clock::SetNow(DateTime(2026, 3, 1, 10, 0, 0));
    Visit();
    for (int day = 0; day <= 1; ++day) {
        timer->ClaimReward(day);
        LaterBy(TimeSpan::FromHours(24));
        Visit();
    }
    timer->ClaimReward(2);
    LaterBy(TimeSpan::FromHours(72));  // two days without a visit after the day the next came due
    Visit();
    // 72 hours are three whole waits, yet the calendar moves by one day only, from 2 to 3.
    EXPECT_EQ(ShownButton(), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::lastClaimedDay), 3);
    // Day 3 is now due but unclaimed, and the old claim time is still more than a day back. A
    // further visit must not take that as a reason to move on to day 4.
    Visit();
    EXPECT_EQ(ShownButton(), 3) << "advanced once, however long the pause";
}

TEST_F(RewardTimerTest, TheSeventhDayStaysClaimableAfterLeavingTheMenu) {
    Clock::SetNow(DateTime(2026, 3, 1, 10, 0, 0));
    Visit();
    for (int day = 0; day <= 5; ++day) {
        timer->ClaimReward(day);
        LaterBy(TimeSpan::FromHours(25));
        Visit();
    }
    ASSERT_EQ(ShownButton(), 6);
    // Day 6 has no day after it. With the claim time still more than 24 hours old, these visits
    // must neither push the day past the end nor start again at 0.
    Visit();  // left the menu and came back without claiming
    Visit();
    EXPECT_EQ(ShownButton(), 6);
    EXPECT_TRUE(HighlightShown(6));
    timer->ClaimReward(6);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::BoughtCar(kDay7Car + 1)), 1);
}

TEST_F(RewardTimerTest, AClockSetBackMakesNothingDueAndShowsMoreThanADay) {
    Clock::SetNow(DateTime(2026, 3, 1, 10, 0, 0));
    Visit();
    timer->ClaimReward(0);
    // The clock now stands two hours before the claim, so 24 + 2 = 26 hours remain. Less the frame
    // just run, that shows as 25 hours and some minutes.
    Clock::SetNow(DateTime(2026, 3, 1, 8, 0, 0));
    Visit();
    EXPECT_EQ(ShownButton(), -1);
    EXPECT_EQ(timer->timeText->text.substr(0, 3), "25:");
    EXPECT_TRUE(offer->activeSelf());
}

TEST_F(RewardTimerTest, TheClaimTimeIsStoredInACultureIndependentForm) {
    Clock::SetNow(DateTime(2026, 3, 1, 10, 0, 0));
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::DeDE());
    Visit();
    timer->ClaimReward(0);
    const std::string stored = PlayerPrefs::GetString(Keys::LastClaimed);
    // The first 19 characters are the date and time down to the second. What follows them is left
    // out of the comparison.
    EXPECT_EQ(stored.substr(0, 19), "2026-03-01T10:00:00");
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::EnUS());
    // It is 23 hours after the claim. A stored time that could not be read would count as never
    // claimed and show a button, so -1 below also proves that the text was understood.
    Clock::SetNow(DateTime(2026, 3, 2, 9, 0, 0));
    Visit();
    EXPECT_EQ(ShownButton(), -1) << "read back under another culture: not due yet";

    // A claim time an older version wrote in the culture's own form still reads.
    PlayerPrefs::SetString(Keys::LastClaimed, DateTime(2026, 3, 2, 8, 0, 0).ToString());
    Visit();
    EXPECT_EQ(ShownButton(), -1);
    EXPECT_EQ(timer->oldDate, DateTime(2026, 3, 2, 8, 0, 0));

    // A text that reads as neither counts as never claimed: the reward is due.
    PlayerPrefs::SetString(Keys::LastClaimed, "31.13.2026 25:61");
    Visit();
    EXPECT_EQ(ShownButton(), 1);
    EXPECT_TRUE(world.Logged("unreadable claim time"));
}

TEST_F(RewardTimerTest, ACorruptDayAtTheLargestIntegerDoesNotWrapRound) {
    Clock::SetNow(DateTime(2026, 3, 1, 10, 0, 0));
    Visit();
    timer->ClaimReward(0);
    // A day has passed, so the timer would want to step to the next day. Adding 1 to INT_MAX
    // overflows a signed int, so the value must stay as it is, and no button has that index.
    PlayerPrefs::SetInt(Keys::lastClaimedDay, INT_MAX);
    LaterBy(TimeSpan::FromHours(24));
    Visit();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::lastClaimedDay), INT_MAX);
    EXPECT_EQ(ShownButton(), -1);
}

TEST_F(RewardTimerTest, AfterBuyingEverythingTheOfferStaysClosed) {
    Clock::SetNow(DateTime(2026, 3, 1, 10, 0, 0));
    Visit();
    // The claim leaves nothing due, which would otherwise open the offer. Only the purchase flag
    // can be what keeps it closed.
    timer->ClaimReward(0);
    PlayerPrefs::SetInt(Keys::IsAllInAppPurchased, 1);
    Visit();
    EXPECT_FALSE(offer->activeSelf());
}

TEST_F(RewardTimerTest, ABadDayIndexIsRefusedAndBackClosesThePanel) {
    Visit();
    // Valid days run from 0 to 6, so 7 is the first index past the end. A refused claim must not
    // store a claim time either, as that would start a day's wait for nothing.
    timer->ClaimReward(7);
    timer->ClaimReward(-1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::LastClaimed));
    timer->OpenPanel();
    EXPECT_TRUE(PanelOpen());
    timer->back();
    EXPECT_FALSE(PanelOpen());
}

TEST(RewardTimerCountdown, HoursWrapAtFortyEight) {
    // 3725 s is 1 h, 2 min and 5 s.
    EXPECT_EQ(RewardTimer::CountdownText(3725.0), "01:02:05");
    EXPECT_EQ(RewardTimer::CountdownText(86400.0), "24:00:00");
    // 50 hours less 48 leaves 2, and 59.9 seconds are cut to 59, not rounded up to a full minute.
    EXPECT_EQ(RewardTimer::CountdownText(50.0 * 3600.0 + 59.9), "02:00:59");
    for (double late : {-0.01, -1.0, -3725.0})
        EXPECT_EQ(RewardTimer::CountdownText(late), "00:00:00") << late;
}

}  // namespace
