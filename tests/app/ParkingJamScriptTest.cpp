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

using app_tests::GameFolders;
using app_tests::GameProcess;
using ::testing::HasSubstr;

namespace {

const std::string kScript = std::string(SOURCE_ROOT) + "/content/scripts/parkingjam.play";

class ParkingJamExecutable : public GameFolders {
protected:
    std::string Pref(const std::string& key) const { return Game({"prefs", "get", key}).out; }
};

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
        {"wait 0.5\nexpect orientation portrait\n", 3, "expect orientation portrait: found landscape"},
        {"wait 0.5\ntap CompletePanel_1\n", 3, "is inactive"},
    };
    for (const Case& c : cases) {
        const auto run = Play(c.script, {"--scene", "ParkingJam"});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message)) << c.script;
    }
}

}  // namespace
