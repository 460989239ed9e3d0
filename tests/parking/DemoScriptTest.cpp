// The level's demos as a player runs them: the parking-game binary on the factory scene with a seeded store
// and a play script, once driving into the bay of level 1 and once into its barrier.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>

namespace {

struct GameRun {
    int status = -1;
    std::string out;
};

GameRun Shell(const std::string& command) {
    GameRun run;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// A fresh data folder holding the given store, then the script played on the factory scene.
GameRun PlayOnFactory(const std::string& script, const std::vector<std::pair<std::string, int>>& store) {
    char pattern[] = "/tmp/parking-demo-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return {};
    const std::string game = std::string(PARKING_GAME_BIN) + " --data-dir " + dir;
    for (const auto& [key, value] : store) {
        const GameRun set = Shell(game + " prefs set " + key + " " + std::to_string(value));
        if (set.status != 0) return set;
    }
    GameRun run = Shell(game + " --scene Gameplay_Factory --script " + std::string(SOURCE_ROOT) +
                        "/content/parking/" + script);
    std::filesystem::remove_all(dir);
    return run;
}

TEST(DemoScript, Level1IsWonByDrivingIntoItsBay) {
    const GameRun run = PlayOnFactory("level1_win.play",
                                      {{"selected_level", 1}, {"selected_car", 0}, {"DIFFICULTYLevel", 0}});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("pref coins=1000"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("pref unlocked_levels=1"), std::string::npos) << run.out;
}

TEST(DemoScript, Level1IsLostOnThreeBarrierHitsAtLowDifficulty) {
    const GameRun run = PlayOnFactory("level1_fail.play", {{"selected_level", 1}, {"DIFFICULTYLevel", 0}});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("log Level_Fail_1"), std::string::npos) << run.out;
}

}  // namespace
