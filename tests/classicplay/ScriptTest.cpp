// The classic mode's play scripts as a player runs them: the parking-game binary with a seeded data folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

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

// A fresh data folder, optionally holding one stored level id, then the script played from the scene.
GameRun Play(const std::string& scene, const std::string& script, const std::string& loadingLevel = "") {
    char pattern[] = "/tmp/classic-play-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) return {};
    const std::string game = std::string(PARKING_GAME_BIN) + " --data-dir " + dir;
    GameRun run;
    if (!loadingLevel.empty()) run = Shell(game + " prefs set --type string LoadingLevel " + loadingLevel);
    if (run.status <= 0)
        run = Shell(game + " --scene \"" + scene + "\" --script " + std::string(SOURCE_ROOT) +
                    "/content/scripts/" + script);
    std::filesystem::remove_all(dir);
    return run;
}

TEST(ClassicScripts, LevelsOneToThreeAreWonFailedContinuedAndTimedOut) {
    const GameRun run = Play("1-ASIL BOLUM", "classic_levels.play", "1");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("pref Levels_2=3"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("log Suren bitti yavrum"), std::string::npos) << run.out;
}

TEST(ClassicScripts, TheMenuGridLeadsToAFreeMapAndBackAtTheOldVolume) {
    const GameRun run = Play("0-MENU", "classic_menu.play");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("scene LoadingScene"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("pref Gold=2150"), std::string::npos) << run.out;
}

}  // namespace
