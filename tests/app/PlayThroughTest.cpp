// Whole runs of the parking-game binary along the paths a player takes: rewards that belong to their video,
// an app-open ad under an interstitial, taps that a cover takes, the reward row of a late level, and every
// level won by driving into its bay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace app_tests {

using testing_support::TempDir;

namespace {

using ::testing::HasSubstr;

// The game times of the transcript lines that contain `text`.
std::vector<double> TimesOf(const std::string& out, const std::string& text) {
    std::vector<double> times;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(start, end - start);
        if (line.find(text) != std::string::npos) times.push_back(std::stod(line));
        start = end + 1;
    }
    return times;
}

int Lines(const std::string& out, const std::string& text) {
    int count = 0;
    for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
    return count;
}

// A data folder with a store set beforehand, and runs of the binary on it.
class PlayThrough : public ::testing::Test {
protected:
    void Store(const std::string& key, const std::string& value) const {
        const auto set = GameProcess::Run({"--data-dir", data.path().string(), "prefs", "set", key, value});
        ASSERT_EQ(set.exitCode, 0) << set.err;
    }
    std::vector<std::string> Args(const std::string& scene, const std::string& script) const {
        return {"--data-dir", data.path().string(), "--scene",
                scene,        "--script",           files.Write("test.play", script).string()};
    }
    GameProcess::Result Play(const std::string& scene, const std::string& script) const {
        return GameProcess::Run(Args(scene, script));
    }

    TempDir data;
    TempDir files;
};

// The menu as a second visit finds it: no first-run difficulty panel, but the daily reward over it, which
// the player closes first.
const char* const kSecondVisit = "FirstTime";
const std::string kCloseDailyReward = "wait 1\nclick DailyReward/rewardPanel/BackButton\n";

TEST_F(PlayThrough, ACoinVideoThenABigCoinVideoWithinTheSecondPayBoth) {
    Store(kSecondVisit, "1");
    const auto run = Play("Menu",
                          "wait 1\n"
                          "press MenuManager.ShowRewarded\n"
                          "wait 5.5\n"
                          // the first video has earned; its reward is a second away and covers the menu
                          "expect active AdsManager/RewardWindow\n"
                          "press MenuManager.showRewardAd\n"
                          "wait 1\n"
                          "expect pref coins 500\n"
                          "wait 7\n"
                          "expect pref coins 1500\n"
                          "expect event rv_coins\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(PlayThrough, AButtonUnderTheRewardWindowOrTheLoadingPanelIsCovered) {
    Store(kSecondVisit, "1");
    auto run = Play("Menu", kCloseDailyReward +
                                "click CoinsVideoButton\n"
                                "wait 5.5\n"
                                "click BigCoinsVideoButton\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.err, HasSubstr("click BigCoinsVideoButton: covered by AdsManager/RewardWindow"));

    run = Play("Menu", kCloseDailyReward +
                           "click SimpleParkingButton\n"
                           "click MenuCanvas/Menu/LevelPanel/levelBtns/1\n"
                           "expect active loadingPanel\n"
                           "click MenuCanvas/Menu/LevelPanel/BackButton\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.err,
                HasSubstr("click MenuCanvas/Menu/LevelPanel/BackButton: covered by MenuCanvas/loadingPanel"));
}

TEST_F(PlayThrough, NoAppOpenAdOnTheReturnFromAnInterstitialShownOverOne) {
    Store(kSecondVisit, "1");
    const auto run = Play("Menu",
                          "wait 1\n"
                          "press MenuManager.ShowInterstitial\n"
                          "wait 1\n"
                          "app pause\n"
                          "app resume\n"
                          "wait 8\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(Lines(run.out, " ad show interstitial"), 1) << run.out;
    EXPECT_EQ(Lines(run.out, " ad show app-open"), 1) << run.out;
    // The top banner comes back with the app once both have closed, never under the interstitial.
    const double shown = TimesOf(run.out, " ad show interstitial").front();
    const std::vector<double> closed = TimesOf(run.out, " ad closed interstitial");
    ASSERT_EQ(closed.size(), 1u) << run.out;
    const std::vector<double> banners = TimesOf(run.out, " ad show banner-top");
    EXPECT_FALSE(banners.empty()) << run.out;
    for (double at : banners) EXPECT_FALSE(at > shown && at < closed.front()) << at << "\n" << run.out;
}

TEST_F(PlayThrough, Level21WonShowsItsRowAndItsMultiplierPaysIt) {
    Store("selected_level", "21");
    Store("unlocked_levels", "21");
    Store("DIFFICULTYLevel", "1");
    const auto run = Play("Gameplay_Factory",
                          "expect text LevelText LEVEL 021\n"
                          "wait 1.5\n"
                          "drive-to Level21/Bay 80\n"
                          "expect event lvl_comp21\n"
                          "wait 4.5\n"
                          "expect text TotalText 15986\n"
                          // the result interstitial's loading panel covers the offer for 4 s
                          "wait 4.5\n"
                          "click ClaimRewardBtn1\n"
                          "wait 7\n"
                          "expect text TotalText 31972\n"
                          "expect pref coins 32972\n");
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
}

TEST(PlayThroughLevels, EveryLevelIsWonByDrivingIntoItsBayAtMediumDifficulty) {
    // Runs side by side, a few at a time: each is a whole game from the start of its level.
    constexpr int kLevels = 29;
    constexpr int kAtOnce = 6;
    for (int first = 1; first <= kLevels; first += kAtOnce) {
        std::vector<std::unique_ptr<TempDir>> folders;
        std::vector<std::unique_ptr<GameProcess>> runs;
        for (int level = first; level < first + kAtOnce && level <= kLevels; ++level) {
            folders.push_back(std::make_unique<TempDir>());
            const std::string dir = folders.back()->path().string();
            const std::string n = std::to_string(level);
            for (const auto& [key, value] :
                 {std::pair{"selected_level", n}, {"DIFFICULTYLevel", std::string("1")}})
                ASSERT_EQ(GameProcess::Run({"--data-dir", dir, "prefs", "set", key, value}).exitCode, 0);
            const std::string script =
                folders.back()
                    ->Write("level.play", "expect event lvl_start" + n + "\nwait 1.5\ndrive-to Level" + n +
                                              "/Bay 80\nexpect event lvl_comp" + n + "\n")
                    .string();
            runs.push_back(std::make_unique<GameProcess>(std::vector<std::string>{
                "--data-dir", dir, "--scene", "Gameplay_Factory", "--script", script}));
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const auto result = runs[i]->Finish();
            EXPECT_EQ(result.exitCode, 0) << "level " << first + static_cast<int>(i) << ": " << result.err;
        }
    }
}

}  // namespace
}  // namespace app_tests
