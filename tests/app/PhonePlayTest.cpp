// Whole runs of the parking-game binary that hold a script to what a phone does: every line runs or the run
// fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/GameFolders.h"
#include "tests/app/GameProcess.h"

namespace app_tests {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class PhonePlay : public GameFolders {};

TEST_F(PhonePlay, LinesLeftWhenTheGameQuitsFailTheRunNamingTheFirst) {
    const auto waiting = Play("wait 1\napp quit\nwait 1\nexpect pref coins 99999\n");
    EXPECT_EQ(waiting.exitCode, 3);
    EXPECT_THAT(waiting.err, HasSubstr("test.play:3: wait 1: not run: the game quit before it"));

    const auto checking = Play("wait 1\napp quit\n\n# nothing more to do\nexpect pref coins 99999\n");
    EXPECT_EQ(checking.exitCode, 3);
    EXPECT_THAT(checking.err, HasSubstr("test.play:5: expect pref coins 99999: not run"));

    // Quitting with the last line, and comments after it, is a run that did all it says.
    const auto last = Play("wait 1\napp quit\n# the end\n\n");
    EXPECT_EQ(last.exitCode, 0) << last.err;

    // The time limit ends a run on purpose, lines left or not.
    const auto timed = Play("wait 5\nexpect pref coins 99999\n", {"--seconds", "1"});
    EXPECT_EQ(timed.exitCode, 0) << timed.err;
}

TEST_F(PhonePlay, ASignalEndsAScriptOnPurpose) {
    GameProcess game({"--data-dir", data.path().string(), "--realtime", "--script",
                      files.Write("long.play", "wait 100\nexpect pref coins 99999\n").string()});
    for (int i = 0; i < 500 && game.OutputSoFar().find("scene Privacy") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    game.Signal(SIGTERM);
    const auto run = game.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("not run")));
}

}  // namespace
}  // namespace app_tests
