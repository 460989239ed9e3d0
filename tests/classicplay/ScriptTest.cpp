// The classic mode's play scripts as a player runs them: the parking-game binary with a seeded data folder.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::CommandRun;
using testing_support::RunGame;

// A fresh data folder, optionally holding one stored level id, then the script played from the scene.
CommandRun Play(const std::string& scene, const std::string& script, const std::string& loadingLevel = "") {
    const testing_support::TempDir data;
    const std::string dataDir = "--data-dir " + data.path().string();
    CommandRun run;
    if (!loadingLevel.empty())
        run = RunGame(dataDir + " prefs set --type string LoadingLevel " + loadingLevel);
    if (run.status <= 0)
        run = RunGame(dataDir + " --scene \"" + scene + "\" --script " + std::string(SOURCE_ROOT) +
                      "/content/scripts/" + script);
    return run;
}

TEST(ClassicScripts, LevelsOneToThreeAreWonFailedContinuedAndTimedOut) {
    const CommandRun run = Play("1-ASIL BOLUM", "classic_levels.play", "1");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("pref Levels_2=3"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("log Suren bitti yavrum"), std::string::npos) << run.out;
}

TEST(ClassicScripts, TheMenuGridLeadsToAFreeMapAndBackAtTheOldVolume) {
    const CommandRun run = Play("0-MENU", "classic_menu.play");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("scene LoadingScene"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("pref Gold=2150"), std::string::npos) << run.out;
}

}  // namespace
