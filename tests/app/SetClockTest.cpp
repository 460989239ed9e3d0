// A set clock makes a run reproducible to the byte, and everything that tells the time reads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace app_tests {

using testing_support::TempDir;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::string kDemo = std::string(SOURCE_ROOT) + "/content/scripts/demo.play";

TEST(SetClock, TheDemoWithASeedAndAClockGivesTheSameTranscriptEveryTime) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        TempDir data;
        const auto result = GameProcess::Run({"--data-dir", data.path().string(), "--script", kDemo, "--seed",
                                              "11", "--clock", "2026-03-01T12:00:00"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // The remote fetch tells the game's time, two and a half seconds into the run.
        EXPECT_THAT(result.out, HasSubstr("(last fetch time 3/1/2026 12:00:02 PM)"));
        if (run == 0)
            first = result.out;
        else
            EXPECT_EQ(result.out, first);
    }
}

TEST(SetClock, TheDailyRewardComesDueByTheSetClock) {
    TempDir data;
    TempDir files;
    const std::string dir = data.path().string();
    ASSERT_EQ(GameProcess::Run({"prefs", "set", "LastClaimed", "2026-03-01T10:00:00.0000000", "--type",
                                "string", "--data-dir", dir})
                  .exitCode,
              0);
    ASSERT_EQ(GameProcess::Run({"prefs", "set", "FirstTime", "1", "--data-dir", dir}).exitCode, 0);
    const std::string script =
        files.Write("due.play", "wait 0.5\nexpect active DailyReward/rewardPanel/Day1/ClaimBtn\n").string();
    for (const auto& [clock, due] :
         {std::pair{"2026-03-01T12:00:00", false}, {"2026-03-02T10:00:01", true}}) {
        const auto run = GameProcess::Run(
            {"--data-dir", dir, "--scene", "Menu", "--clock", clock, "--script", script, "--quiet"});
        EXPECT_EQ(run.exitCode, due ? 0 : 3) << clock << "\n" << run.err;
    }
}

// The app-open ad keeps for four hours after it loads. A clock set closer than that to the calendar's end
// keeps it to the end instead of failing inside the game; once the clock stands at the end the ad counts as
// expired.
TEST(SetClock, AClockNearTheEndOfTheCalendarKeepsTheAppOpenAdToTheEnd) {
    TempDir files;
    const std::string script = files
                                   .Write("return.play",
                                          "wait 5\n"
                                          "app pause\n"
                                          "wait 0.5\n"
                                          "app resume\n"
                                          "wait 1\n")
                                   .string();
    for (const auto& [clock, shown] :
         {std::pair{"9999-12-31T20:00:00", true}, {"9999-12-31T23:59:58", false}}) {
        TempDir data;
        const auto run = GameProcess::Run(
            {"--data-dir", data.path().string(), "--scene", "Menu", "--clock", clock, "--script", script});
        EXPECT_EQ(run.exitCode, 0) << clock << "\n" << run.err;
        EXPECT_THAT(run.out, HasSubstr("ad loaded app-open")) << clock;
        EXPECT_THAT(run.out, Not(HasSubstr(" error "))) << clock << "\n" << run.out;
        EXPECT_EQ(run.out.find("ad show app-open") != std::string::npos, shown) << clock;
    }
}

}  // namespace
}  // namespace app_tests
