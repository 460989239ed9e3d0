// The wheel's play scripts, run through the executable as a player would play them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::HasSubstr;
using testing_support::CommandRun;

const std::string kScripts = std::string(SOURCE_ROOT) + "/content/scripts/";

// GoogleTest builds a new fixture for each test, so stored preferences carry over between the runs
// of one test through the shared directory but not from one test to the next.
class WheelScript : public ::testing::Test {
protected:
    static CommandRun Game(const std::string& args) { return testing_support::RunGame(args); }
    std::string Data() const { return "--data-dir " + data.path().string(); }
    // A failed assertion returns only from this helper, and the test body goes on after it.
    void Set(const std::string& key, const std::string& value) {
        ASSERT_EQ(Game("prefs set " + key + " " + value + " " + Data()).status, 0);
    }
    testing_support::TempDir data;
};

TEST_F(WheelScript, AFreeSpinPaysTheSegmentUnderThePointerAndKeepsTheMenusCoins) {
    const CommandRun run = Game("--scene Menu --seed 6 " + Data() + " --script " + kScripts + "wheel.play");
    EXPECT_EQ(run.status, 0) << run.out;
    // One spin spent from the 10000 of a fresh store leaves 9999.
    EXPECT_THAT(run.out, HasSubstr("pref TotalFreeSpins=9999"));
    EXPECT_THAT(run.out, HasSubstr("pref coins=11300"));
}

TEST_F(WheelScript, ACoinPrizeIsAWinAndItsPanelOpensAfterTheWheelWasClosedBeforeIt) {
    const CommandRun run =
        Game("--scene Menu --seed 21 " + Data() + " --script " + kScripts + "wheel_coin_prize.play");
    EXPECT_EQ(run.status, 0) << run.out;
    // The 300 starting coins plus a 500 prize give 800; a second 500 would show as 1300, which the
    // next check rules out.
    EXPECT_THAT(run.out, HasSubstr("pref coins=800"));
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("pref coins=1300")));
}

TEST_F(WheelScript, WithoutFreeSpinsVideosPayTheSpinAndTheMultiplier) {
    // Stored before the launch, so the run already starts without a free spin to spend.
    Set("TotalFreeSpins", "0");
    Set("FirstTime", "1");
    const CommandRun run = Game("--seed 6 " + Data() + " --script " + kScripts + "wheel_video.play");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, HasSubstr("ad show rewarded"));
    EXPECT_THAT(run.out, HasSubstr("ad show rewarded-interstitial"));
}

TEST_F(WheelScript, WithoutFreeSpinsOrAVideoTheSpinButtonDoesNothing) {
    Set("TotalFreeSpins", "0");
    const CommandRun run =
        Game("--scene Menu --ads no-fill " + Data() + " --script " + kScripts + "wheel_no_video.play");
    EXPECT_EQ(run.status, 0) << run.out;
    // The text stops at the equals sign, so a line reporting any value for this key fails the
    // test.
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("pref TotalFreeSpins=")));
}

TEST_F(WheelScript, TheHourlySpinComesOnceAndTheNextRunCountsDownInAnotherCulture) {
    const CommandRun first = Game("--scene Menu " + Data() + " --script " + kScripts + "wheel_timer.play");
    // Fatal on failure, because the second run reads the stamp and balance this one left in the
    // same directory.
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_THAT(first.out, HasSubstr("pref TotalFreeSpins=10001"));
    const CommandRun second = Game("--scene Menu --culture de-DE " + Data() + " --script " + kScripts +
                                   "wheel_timer_next_run.play");
    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_THAT(second.out, ::testing::Not(HasSubstr("pref TotalFreeSpins=")));
}

TEST_F(WheelScript, AMalformedMomentDurationOrCultureIsBadInput) {
    // Covers month 13, a space in place of the T, a one-digit minute, 60 seconds, a lone sign and
    // a unit letter.
    for (const char* line :
         {"clock set 2026-13-01T00:00:00", "clock set 2026-01-01 12:00:00", "clock set tomorrow",
          "clock advance 1:5:00", "clock advance 1:00:60", "clock advance -", "clock advance 1h"}) {
        SCOPED_TRACE(line);
        const auto script = data.Write("bad.play", std::string(line) + "\n");
        const CommandRun run = Game("--scene Menu " + Data() + " --script " + script.string());
        // Exactly 2 is required, so a run that ends with some other error does not pass as
        // rejected input.
        EXPECT_EQ(run.status, 2) << run.out;
    }
    const CommandRun culture = Game("--scene Menu --culture xx-XX --seconds 1 " + Data());
    EXPECT_EQ(culture.status, 2) << culture.out;
    EXPECT_THAT(culture.out, HasSubstr("unknown culture 'xx-XX'"));
}

}  // namespace
