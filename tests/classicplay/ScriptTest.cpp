// The classic mode's play scripts as a player runs them: the parking-game binary with a seeded data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/CommandRun.h"
#include "tests/support/ExpectInOrder.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::CommandRun;
using testing_support::ExpectInOrder;
using testing_support::RunGame;

// The trailing slash is needed, as script names are appended to this directly.
const std::string kScripts = std::string(SOURCE_ROOT) + "/content/scripts/";

// A fresh data folder, optionally holding one stored level id, then the script played from the scene.
CommandRun Play(const std::string& scene, const std::string& script, const std::string& loadingLevel = "") {
    // Lives until the function returns, so the seeding command and the play share one folder. The
    // stored level reaches the play only through that folder.
    const testing_support::TempDir data;
    const std::string dataDir = "--data-dir " + data.path().string();
    CommandRun run;
    if (!loadingLevel.empty())
        run = RunGame(dataDir + " prefs set --type string LoadingLevel " + loadingLevel);
    // A positive status from the seeding command skips the play and is returned as it is, so the
    // test's own status check reports it with that command's output. The scene is quoted because
    // names such as "1-ASIL BOLUM" hold a space.
    if (run.status <= 0) run = RunGame(dataDir + " --scene \"" + scene + "\" --script " + kScripts + script);
    return run;
}

// The arguments a script's "# run:" line gives.
std::string RunLineOf(const std::string& script) {
    // A script that cannot be opened yields no lines and ends at the same failure as one without a
    // run line.
    std::ifstream in(kScripts + script);
    // rfind at position 0 is a starts-with test. substr(6) drops just "# run:" and keeps the space
    // after it, which PlayAsWritten relies on: it appends this text straight to the data folder
    // argument.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("# run:", 0) == 0) return line.substr(6);
    // This marks the test as failed without ending it, so the caller still goes on with an empty
    // argument list.
    ADD_FAILURE() << script << " has no run line";
    return "";
}

// The script played as its run line says, on a fresh data folder holding these stored values first (each
// a `prefs set` argument list).
CommandRun PlayAsWritten(const std::string& script, const std::vector<std::string>& stored) {
    const testing_support::TempDir data;
    const std::string dataDir = "--data-dir " + data.path().string();
    for (const std::string& value : stored) {
        // Values are stored one command at a time, in the order given. The first command that
        // fails is returned in place of the play, so its output shows up in the test's message.
        const CommandRun set = RunGame(dataDir + " prefs set " + value);
        if (set.status != 0) return set;
    }
    return RunGame(dataDir + RunLineOf(script) + " --script " + kScripts + script);
}

const std::vector<std::string> kLevelThree = {"--type string LoadingLevel 3"};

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

TEST(ClassicScripts, AWatchedVideoContinuesATimedOutLevelWithThirtySecondsOnACountdown) {
    const CommandRun run = PlayAsWritten("classic_video_continue.play", kLevelThree);
    ASSERT_EQ(run.status, 0) << run.out;
    // The time-out line is listed twice on purpose: once before the ad, and again after the
    // reward, when the continued level runs out as well.
    ExpectInOrder(run.out, {"log Suren bitti yavrum", "log e1", "ad show rewarded", "log e3", "log e4",
                            "ad closed rewarded", "log e6", "log Granting the reward.",
                            "log Suren bitti yavrum", "pref Pearl=9", "pref Gold=4000"});
}

TEST(ClassicScripts, AVideoLeftOrMissingGrantsNothingAndTheLoseScreenKeepsItsOffers) {
    const CommandRun left = PlayAsWritten("classic_video_left.play", kLevelThree);
    ASSERT_EQ(left.status, 0) << left.out;
    ExpectInOrder(left.out, {"log e1", "ad show rewarded", "ad closed rewarded", "log e6", "pref Pearl=9"});
    // The ordered check says nothing about extra lines, so the absence of a reward needs its own
    // search.
    EXPECT_EQ(left.out.find("Granting the reward"), std::string::npos) << left.out;

    const CommandRun missing = PlayAsWritten("classic_video_no_fill.play", kLevelThree);
    ASSERT_EQ(missing.status, 0) << missing.out;
    ExpectInOrder(missing.out, {"log No rewarded video is ready to show.", "log e2", "pref Pearl=2"});
    EXPECT_EQ(missing.out.find("ad show"), std::string::npos) << missing.out;
}

TEST(ClassicScripts, AWonLevelsVideoPaysGoldAndPearlsTimesTheStoresRates) {
    // The rates show in the differences: gold rises by 1000 from 3000 to 4000 at rate 2, and
    // pearls by 6 from the seeded 10 to 16 at rate 3.
    const CommandRun run = PlayAsWritten(
        "classic_win_video.play", {"DatabaseCreated 1", "Gold 2000", "Pearl 10", "GoldRate 2", "PearlRate 3",
                                   "LifeRate 1", "--type string LoadingLevel 1"});
    ASSERT_EQ(run.status, 0) << run.out;
    ExpectInOrder(run.out,
                  {"pref Gold=3000", "ad show rewarded", "log e6", "pref Gold=4000", "pref Pearl=16",
                   "pref Gold=5000", "log ApplyReward: the reward of this level was already doubled."});
}

}  // namespace
