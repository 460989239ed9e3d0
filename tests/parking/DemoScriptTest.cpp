// The level's demos as a player runs them: the parking-game binary on the factory scene with a seeded store
// and a play script, once driving into the bay of level 1 and once into its barrier.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::CommandRun;
using testing_support::RunGame;

// A fresh data folder holding the given store, then the script played on the factory scene.
CommandRun PlayOnFactory(const std::string& script, const std::vector<std::pair<std::string, int>>& store) {
    const testing_support::TempDir data;
    const std::string dataDir = "--data-dir " + data.path().string();
    for (const auto& [key, value] : store) {
        const CommandRun set = RunGame(dataDir + " prefs set " + key + " " + std::to_string(value));
        if (set.status != 0) return set;
    }
    return RunGame(dataDir + " --scene Gameplay_Factory --script " + std::string(SOURCE_ROOT) +
                   "/content/parking/" + script);
}

TEST(DemoScript, Level1IsWonByDrivingIntoItsBay) {
    const CommandRun run = PlayOnFactory(
        "level1_win.play", {{"selected_level", 1}, {"selected_car", 0}, {"DIFFICULTYLevel", 0}});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("pref coins=1000"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("pref unlocked_levels=1"), std::string::npos) << run.out;
}

TEST(DemoScript, Level1IsLostOnThreeBarrierHitsAtLowDifficulty) {
    const CommandRun run = PlayOnFactory("level1_fail.play", {{"selected_level", 1}, {"DIFFICULTYLevel", 0}});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("log Level_Fail_1"), std::string::npos) << run.out;
}

TEST(DemoScript, Level4OffersTheRatePopupAndItsSendButtonStoresTheRating) {
    const CommandRun run = PlayOnFactory("level4_rate.play", {{"selected_level", 4}, {"DIFFICULTYLevel", 0}});
    EXPECT_EQ(run.status, 0) << run.out;
    const std::size_t opened = run.out.find("popup rate-us open");
    ASSERT_NE(opened, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("popup rate-us open", opened + 1), std::string::npos) << "once: rated, no more";
    EXPECT_NE(run.out.find("popup rate-us sent"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("pref RateUs=1"), std::string::npos) << run.out;
}

}  // namespace
