// The wheel's play scripts, run through the executable as a player would play them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using ::testing::HasSubstr;

const std::string kScripts = std::string(SOURCE_ROOT) + "/content/scripts/";

struct GameRun {
    int status = -1;
    std::string out;
};

GameRun Game(const std::string& args) {
    GameRun run;
    std::FILE* pipe = popen((std::string(PARKING_GAME_BIN) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class WheelScript : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("wheel-script-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Data() const { return "--data-dir " + dir.string(); }
    void Set(const std::string& key, const std::string& value) {
        ASSERT_EQ(Game("prefs set " + key + " " + value + " " + Data()).status, 0);
    }
    std::filesystem::path dir;
};

TEST_F(WheelScript, AFreeSpinPaysTheSegmentUnderThePointerAndKeepsTheMenusCoins) {
    const GameRun run = Game("--scene Menu --seed 6 " + Data() + " --script " + kScripts + "wheel.play");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, HasSubstr("pref TotalFreeSpins=9999"));
    EXPECT_THAT(run.out, HasSubstr("pref coins=11300"));
}

TEST_F(WheelScript, WithoutFreeSpinsVideosPayTheSpinAndTheMultiplier) {
    Set("TotalFreeSpins", "0");
    Set("FirstTime", "1");
    const GameRun run = Game("--seed 6 " + Data() + " --script " + kScripts + "wheel_video.play");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, HasSubstr("ad show rewarded"));
    EXPECT_THAT(run.out, HasSubstr("ad show rewarded-interstitial"));
}

TEST_F(WheelScript, WithoutFreeSpinsOrAVideoTheSpinButtonDoesNothing) {
    Set("TotalFreeSpins", "0");
    const GameRun run =
        Game("--scene Menu --ads no-fill " + Data() + " --script " + kScripts + "wheel_no_video.play");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("pref TotalFreeSpins=")));
}

TEST_F(WheelScript, TheHourlySpinComesOnceAndTheNextRunCountsDownInAnotherCulture) {
    const GameRun first = Game("--scene Menu " + Data() + " --script " + kScripts + "wheel_timer.play");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_THAT(first.out, HasSubstr("pref TotalFreeSpins=10001"));
    const GameRun second = Game("--scene Menu --culture de-DE " + Data() + " --script " + kScripts +
                                "wheel_timer_next_run.play");
    EXPECT_EQ(second.status, 0) << second.out;
    EXPECT_THAT(second.out, ::testing::Not(HasSubstr("pref TotalFreeSpins=")));
}

TEST_F(WheelScript, AMalformedMomentDurationOrCultureIsBadInput) {
    for (const char* line :
         {"clock set 2026-13-01T00:00:00", "clock set 2026-01-01 12:00:00", "clock set tomorrow",
          "clock advance 1:5:00", "clock advance 1:00:60", "clock advance -", "clock advance 1h"}) {
        SCOPED_TRACE(line);
        std::filesystem::create_directories(dir);
        const auto script = dir / "bad.play";
        std::FILE* file = std::fopen(script.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fprintf(file, "%s\n", line);
        std::fclose(file);
        const GameRun run = Game("--scene Menu " + Data() + " --script " + script.string());
        EXPECT_EQ(run.status, 2) << run.out;
    }
    const GameRun culture = Game("--scene Menu --culture xx-XX --seconds 1 " + Data());
    EXPECT_EQ(culture.status, 2) << culture.out;
    EXPECT_THAT(culture.out, HasSubstr("unknown culture 'xx-XX'"));
}

}  // namespace
