// The parking-jam road from launch, played by its script through the executable, and the touch verbs' own
// errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/GameFolders.h"
#include "tests/app/GameProcess.h"
#include "tests/support/Sanitizers.h"

using app_tests::GameFolders;
using app_tests::GameProcess;
using ::testing::HasSubstr;

namespace {

const std::string kScript = std::string(SOURCE_ROOT) + "/content/scripts/parkingjam.play";

class ParkingJamExecutable : public GameFolders {
protected:
    std::string Pref(const std::string& key) const { return Game({"prefs", "get", key}).out; }

    /// Plays the script on the data folder with its output thrown away; the exit code and the peak resident
    /// memory of that run alone, in KiB.
    std::pair<int, long> PlayMeasured(const std::string& script, std::vector<std::string> args) const {
        std::vector<std::string> argv = {"--quiet", "--data-dir", data.path().string(), "--script",
                                         files.Write("measured.play", script).string()};
        argv.insert(argv.end(), args.begin(), args.end());
        GameProcess game(argv, GameProcess::Output::File, GameProcess::Launch::Measured);
        const GameProcess::Result result = game.Finish();
        return {result.exitCode, result.peakKilobytes};
    }
};

// The level-1 win from a start in the puzzle: its tutorial's three swipes, the last car out within 1.5 s.
const std::string kWinLevelOne =
    "wait 3\ntap TouchHandler\nwait 1.5\nswipe Car0 up\nwait 1.5\nswipe Car1 right\nwait 1.5\n"
    "swipe Car2 up\nwait 1.5\nexpect active winCanvas\nexpect inactive CompletePanel_1\n";

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(ParkingJamExecutable, TheScriptPlaysTwoLevelsFromLaunchAndGoesHome) {
    const auto run = Game({"--script", kScript});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* line : {" scene ParkingJam\n", " event started_lvl_pj_1\n",
                             " event completed_lvl_pj_1\n", " event rv_2x_pj\n", " event started_lvl_pj_2\n",
                             " event completed_lvl_pj_2\n", " pref FromGamePlay=1\n"})
        EXPECT_THAT(run.out, HasSubstr(line));
    EXPECT_LT(run.out.find(" scene ParkingJam\n"), run.out.rfind(" scene Menu\n"));
    EXPECT_EQ(Pref("coins"), "4000\n");
    EXPECT_EQ(Pref("settings_CurrentLevelID"), "1\n");
}

TEST_F(ParkingJamExecutable, AStoredLevelIdPicksTheLevelPlayed) {
    ASSERT_EQ(Game({"prefs", "set", "settings_ActualLevelID", "4"}).exitCode, 0);
    const auto run = Play("wait-until scene ParkingJam\nwait 2.1\nexpect log started_lvl_pj_5\n",
                          {"--scene", "ParkingJam"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(ParkingJamExecutable, SkinsChosenInTheStoreScreenAreKeptInItsFileForTheNextStart) {
    const auto choose = Play(
        "wait 3\nclick ShopButton\nclick Select1\nclick Select11\nclick CloseStore\n"
        "expect inactive StoreScreen/panel\n",
        {"--scene", "ParkingJam"});
    ASSERT_EQ(choose.exitCode, 0) << choose.err;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "StoreData.dat"));
    const auto again = Play("wait 3\ntap TouchHandler\nwait 1.5\nexpect pref settings_CarSkinID 1\n",
                            {"--scene", "ParkingJam"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out.find("using the default products"), std::string::npos);
    EXPECT_EQ(Pref("settings_EnvironmentSkinID"), "11\n");
}

TEST_F(ParkingJamExecutable, AFifoOrALinkToTheZeroDeviceAsTheStoreFileStartsOnTheDefaultsAndIsKeptAside) {
    const std::filesystem::path file = data.path() / "StoreData.dat";
    const std::filesystem::path kept = data.path() / "StoreData.dat.corrupt-1";
    for (bool fifo : {true, false}) {
        if (fifo)
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else
            std::filesystem::create_symlink("/dev/zero", file);
        // The puzzle starts on the default lot, and a new choice goes to a new file.
        const auto run = Play(
            "wait 3\nexpect log \"using the default products\"\nexpect active \"CityEnvironment(Clone)\"\n"
            "click ShopButton\nclick Select11\nclick CloseStore\nwait 0.5\nexpect active "
            "\"HarbourEnvironment(Clone)\"\n",
            {"--scene", "ParkingJam"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.out,
                    HasSubstr(" log [Store Module] StoreData.dat is not a regular file: using the default "
                              "products; kept it as StoreData.dat.corrupt-1\n"));
        const auto status = std::filesystem::symlink_status(kept);
        EXPECT_EQ(status.type(),
                  fifo ? std::filesystem::file_type::fifo : std::filesystem::file_type::symlink);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(Pref("settings_EnvironmentSkinID"), "11\n");
        std::filesystem::remove(kept);
        std::filesystem::remove(file);
    }
}

TEST_F(ParkingJamExecutable, ALotChangedBetweenTheWinAndTheCompleteScreenStillPaysItOnce) {
    const auto run = Play(kWinLevelOne +
                              "click ShopButton\nclick Select11\nclick CloseStore\nwait 3.5\n"
                              "expect active \"HarbourEnvironment(Clone)\"\nexpect active CompletePanel_1\n"
                              "expect pref coins 1000\nwait 4\nexpect active CompletePanel_2\n"
                              "expect pref coins 1000\nwait 2.5\nclick noThanksBtn\nclick nextBtn\n"
                              "wait-until scene ParkingJam 5\nwait 1\nexpect text levelText \"LEVEL 2\"\n",
                          {"--scene", "ParkingJam"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.out, " pref coins="), 1) << run.out;
    EXPECT_EQ(Count(run.out, " event completed_lvl_pj_1\n"), 1);
    EXPECT_EQ(Pref("settings_EnvironmentSkinID"), "11\n");
}

TEST_F(ParkingJamExecutable, TheX3ButtonTakesAFingerThroughTheFirstStageOfTheCompleteScreen) {
    // Entered from the menu, as a player does: the screen turns to portrait, where the lot is framed.
    const std::string fromLaunch =
        "expect scene Privacy\nwait 1\nclick AcceptButton\nwait-until scene Splash 6\n"
        "wait-until scene Menu 7\nwait 0.5\nclick MenuCanvas/DifficulityPanel/ConfirmButton\n"
        "click ParkingJamButton\nwait-until scene ParkingJam 6\nwait 0.1\n";
    // The complete screen opens 3 s after the win; a second into it the x3 button still takes the tap,
    // credits the puzzle's 14 coins of a three-car level and starts level 2 in place.
    const auto run = Play(fromLaunch + kWinLevelOne +
                          "wait 3.5\nexpect active CompletePanel_1\nexpect active getX3Button\n"
                          "tap getX3Button\nwait 0.1\nexpect pref settings_CoinsCountID 14\n"
                          "expect pref settings_CurrentLevelID 1\nexpect text levelText \"LEVEL 2\"\n"
                          "wait 3.5\nexpect active CompletePanel_2\nexpect pref coins 1000\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.out, " pref coins="), 1);
}

TEST_F(ParkingJamExecutable, MemoryStaysFlatOverFourThousandSkinChanges) {
    if (testing_support::kAddressSanitizer)
        GTEST_SKIP() << "the address sanitizer holds freed memory back, so the peak is not the game's own";
    // Each change in a frame of its own, lots and car skins in turn, with the level in play.
    auto changes = [](int rounds) {
        std::string script = "wait 3\ntap TouchHandler\nwait 1.5\nclick ShopButton\n";
        for (int i = 0; i < rounds; ++i)
            for (const char* id : {"11", "1", "10", "0"})
                script += std::string("click Select") + id + "\nwait 0.01\n";
        return script + "expect pref settings_EnvironmentSkinID 10\nexpect pref settings_CarSkinID 0\n";
    };
    const auto [fewExit, few] = PlayMeasured(changes(10), {"--scene", "ParkingJam"});
    ASSERT_EQ(fewExit, 0);
    const auto [manyExit, many] = PlayMeasured(changes(1000), {"--scene", "ParkingJam"});
    ASSERT_EQ(manyExit, 0);
    ASSERT_GT(few, 0) << "no peak was measured";
    // 4,000 changes once kept about 50 KiB each (some 200 MiB); what they may add now is a few MiB of
    // ordinary heap growth.
    EXPECT_LT(many - few, 8 * 1024) << "peak RSS " << few << " KiB after 40 changes, " << many
                                    << " KiB after 4000";
}

TEST_F(ParkingJamExecutable, TouchVerbsCheckTheirLinesAndTheirTargets) {
    struct Case {
        std::string script;
        int exitCode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"swipe Car0 sideways\n", 2, "test.play:1:"},
        {"swipe Car0 up 0\n", 2, "PIXELS must be more than 0"},
        {"swipe Car0 up 1e30\n", 2, "PIXELS must be between 0 and 100000"},
        {"tap 1 2 3\n", 2, "test.play:1:"},
        {"tap 1e30 2\n", 2, "X must be between -100000 and 100000"},
        {"expect orientation upside\n", 2, "test.play:1:"},
        {"wait 0.5\nswipe NoSuchCar up\n", 2, "NoSuchCar"},
        // Started in the puzzle, the screen is turned as the menu's way in leaves it.
        {"wait 0.5\nexpect orientation portrait\n", 0, ""},
        {"wait 0.5\nexpect orientation landscape\n", 3, "expect orientation landscape: found portrait"},
        {"wait 0.5\ntap CompletePanel_1\n", 3, "is inactive"},
    };
    for (const Case& c : cases) {
        const auto run = Play(c.script, {"--scene", "ParkingJam"});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.script;
    }
}

}  // namespace
