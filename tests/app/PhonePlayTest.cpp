// Whole runs of the parking-game binary that hold a script to what a finger on a phone can do: a full-screen
// ad takes the taps, an app in the background stands still, the pedals obey the car, and every line runs or
// the run fails.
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

// The menu as a second visit finds it, with the daily reward closed; then an interstitial behind its loading
// panel, which it covers from 3 s after the request for 3 s.
const std::string kMenuInterstitial =
    "wait 1\n"
    "click DailyReward/rewardPanel/BackButton\n"
    "press MenuManager.ShowInterstitial\n"
    "wait 3.5\n";

class PhonePlay : public GameFolders {
protected:
    void Store(const std::vector<std::string>& set) const {
        std::vector<std::string> args = {"prefs", "set"};
        args.insert(args.end(), set.begin(), set.end());
        const auto run = Game(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    // A classic level played from its start in the all-levels scene.
    GameProcess::Result PlayClassicLevel(const std::string& level, const std::string& script) const {
        Store({"--type", "string", "LoadingLevel", level});
        return Play(script, {"--scene", "1-ASIL BOLUM"});
    }
};

TEST_F(PhonePlay, AnInterstitialTakesTheTapsUntilItCloses) {
    Store({"FirstTime", "1"});
    // The on-screen pedals lie under it too.
    for (const char* touch : {"click GarageButton", "tap GarageButton", "drive 1 0 1"}) {
        const auto covered = Play(kMenuInterstitial + touch + "\n", {"--scene", "Menu"});
        EXPECT_EQ(covered.exitCode, 3) << covered.out;
        EXPECT_THAT(covered.err, HasSubstr(std::string(touch) + ": covered by the interstitial ad")) << touch;
    }

    // A raw pointer on the ad reaches no game, and `press` still reaches an operation directly.
    const auto waited = Play(kMenuInterstitial +
                                 "pointer down 10 10\n"
                                 "pointer up 10 10\n"
                                 "press MenuManager.ShowRewarded\n"
                                 "wait-until closed ad 10\n"
                                 "wait 1.5\n"  // the reward window, for the second after the video
                                 "click GarageButton\n"
                                 "expect inactive MainMenu\n",
                             {"--scene", "Menu"});
    ASSERT_EQ(waited.exitCode, 0) << waited.err;
    EXPECT_THAT(waited.out,
                HasSubstr("log pointer down 10 10: not seen by the game: covered by the interstitial ad"));
    EXPECT_LT(waited.out.find("ad show interstitial"), waited.out.find("ad show rewarded\n"));
    EXPECT_LT(waited.out.find("ad show rewarded\n"), waited.out.find("ad closed interstitial"));

    const auto tooLong = Play(kMenuInterstitial + "wait-until closed ad 1\n", {"--scene", "Menu"});
    EXPECT_EQ(tooLong.exitCode, 3);
    EXPECT_THAT(tooLong.err,
                HasSubstr("wait-until closed ad 1: the interstitial ad is still on screen after 1 s"));
}

TEST_F(PhonePlay, TheWaitForAnAdChecksItsLineBeforeTheGameStarts) {
    for (const auto& [line, reason] : std::vector<std::pair<std::string, std::string>>{
             {"wait-until closed", "missing argument (usage: wait-until closed ad [MAX_SECONDS])"},
             {"wait-until closed video", "'video' is not one of ad"},
             {"wait-until closed ad soon", "MAX_SECONDS is not a number"},
             {"wait-until closed ad 5 6", "too many arguments"},
         }) {
        const auto run = Play("wait 1\n" + line + "\n");
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_THAT(run.err, HasSubstr("test.play:2: " + line + ": " + reason)) << run.err;
        EXPECT_EQ(run.out, "") << line;
    }
    // With no ad on screen it does not wait.
    const auto none = Play("wait 1\nwait-until closed ad 0\nclick AcceptButton\n");
    EXPECT_EQ(none.exitCode, 0) << none.err;
}

TEST_F(PhonePlay, TheAppOpenAdOfAReturnCoversThePuzzleUntilItCloses) {
    const std::string toTheReturn = "wait 3\ntap TouchHandler\nwait 1.5\napp pause\nwait 10\napp resume\n";
    const auto covered = Play(toTheReturn + "swipe Car0 up\n", {"--scene", "ParkingJam"});
    EXPECT_EQ(covered.exitCode, 3) << covered.out;
    EXPECT_THAT(covered.err, HasSubstr("swipe Car0 up: covered by the app-open ad"));

    const auto waited =
        Play(toTheReturn +
                 "wait-until closed ad\n"
                 "swipe Car0 up\nwait 1.5\nswipe Car1 right\nwait 1.5\nswipe Car2 up\nwait 1.5\n"
                 "expect active winCanvas\n",
             {"--scene", "ParkingJam"});
    EXPECT_EQ(waited.exitCode, 0) << waited.err;
}

TEST_F(PhonePlay, APausedClassicLevelKeepsItsTimeAndItsBeeperIsSilent) {
    // Level 3 gives 45 s; the car starts beside the post behind it, where the closest beep sounds.
    const auto run = PlayClassicLevel("3",
                                      "wait 2\n"
                                      "expect text TimeIndicator 0:42\n"
                                      "expect playing Beep1\n"
                                      "app pause\n"
                                      "expect silent Beep1\n"
                                      "wait 30\n"
                                      "app resume\n"
                                      "expect text TimeIndicator 0:42\n"
                                      "wait 0.5\n"
                                      "expect playing Beep1\n"
                                      "wait 40\n"
                                      "expect inactive ResultCanvas/loseScreen\n"
                                      "wait 4\n"
                                      "expect active ResultCanvas/loseScreen\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Game time stands still while the app is away.
    EXPECT_THAT(run.out, HasSubstr("5.95 app paused\n5.95 app resumed after 30.00 s away\n"));
}

TEST_F(PhonePlay, FreeRoamsCountdownWaitsForTheReturn) {
    const auto run = Play(
        "wait 65\nexpect inactive countdownPanel\n"
        "app pause\nwait 30\napp resume\n"
        "wait 3\nexpect inactive countdownPanel\n"
        "wait 4\nexpect active countdownPanel\n",
        {"--scene", "FreeMode"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(PhonePlay, TimeAwayRunsOnTheLocalClock) {
    // The wheel's hourly spin comes due while the app is away.
    const auto wheel = Play(
        "wait 0.5\nclick MenuCanvas/DifficulityPanel/ConfirmButton\nclick SpinWheelButton\n"
        "expect pref TotalFreeSpins 10000\n"
        "app pause\nwait 3600\napp resume\nwait 0.5\n"
        "expect pref TotalFreeSpins 10001\n",
        {"--scene", "Menu", "--clock", "2026-01-01T12:00:00"});
    EXPECT_EQ(wheel.exitCode, 0) << wheel.err;

    // The app-open ad shows on a return within its 4 hours, not on one after them.
    for (const auto& [seconds, shown] : {std::pair{"14000", true}, {"14500", false}}) {
        const auto run = Play("wait 1\napp pause\nwait " + std::string(seconds) + "\napp resume\nwait 1\n",
                              {"--scene", "Menu", "--clock", "2026-01-01T12:00:00"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.find("ad show app-open") != std::string::npos, shown) << seconds << "\n" << run.out;
    }
}

TEST_F(PhonePlay, OnlyAnAppInFrontCanLeaveOrBeTouchedAndOnlyOneAwayCanReturn) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"app resume\n", "app resume: the app is not in the background"},
        {"app pause\napp pause\n", "app pause: the app is already in the background"},
        {"app pause\nclick AcceptButton\n", "click AcceptButton: the app is in the background"},
        {"app pause\ntap 10 10\n", "tap 10 10: the app is in the background"},
    };
    for (const auto& [script, message] : cases) {
        const auto run = Play(script);
        EXPECT_EQ(run.exitCode, 3) << script;
        EXPECT_THAT(run.err, HasSubstr(message)) << script;
    }
}

TEST_F(PhonePlay, TheCarOfAWonClassicLevelTakesNoPedalAndNoAutopilot) {
    const auto run = PlayClassicLevel("1",
                                      "wait 1.6\n"
                                      "drive-to Levels/1/BusStop1/Area\n"
                                      "wait 1\n"
                                      "drive-to Levels/1/BusStop2/Area\n"
                                      "wait 1\n"
                                      "expect active ResultCanvas/winScreen\n"
                                      "drive 1 0 3\n"
                                      "drive-to Levels/1/BusStop1/Area\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("log drive: the car does not take control; it stays where it is\n"));
    EXPECT_THAT(run.out, HasSubstr(", 0.00 m from where the drive began\n"));
    EXPECT_THAT(run.out, HasSubstr("m from target (the car does not take control)\n"));
}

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
