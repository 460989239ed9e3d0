// The demo from launch: privacy notice, splash, menu, parking level 1 won, home with 1000 coins.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/BuiltinActions.h"
#include "app/DriveActions.h"
#include "app/PlayScript.h"
#include "app/RunTranscript.h"
#include "app/ScriptRunner.h"
#include "content/Content.h"
#include "content/frontend/PrivacySceneContent.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Transcript.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using ::testing::HasSubstr;

const std::string kDemo = std::string(SOURCE_ROOT) + "/content/scripts/demo.play";

// Runs a command and collects its stdout; the exit status goes to `status`.
std::string RunCommand(const std::string& command, int& status) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return out;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    status = pclose(pipe);
    return out;
}

// The order in which the lines of a transcript appear, each found after the one before.
void ExpectInOrder(const std::string& transcript, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = transcript.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line;
        at = found + line.size();
    }
}

TEST_F(FrontendTest, TheDemoPlaysFromLaunchInProcess) {
    RegisterScenes(/*realParkingScene=*/true);
    app::BuiltinActions::RegisterAll();
    app::RegisterDriveActions();
    app::ScriptRunner runner(app::PlayScript::Load(kDemo));
    app::RunTranscript transcript(/*quiet=*/true, /*keepLines=*/true);
    engine::SceneManager::LoadSceneNow(content::kPrivacySceneName);
    for (int frame = 0; frame < 60 * 120 && !runner.finished() && !runner.failed(); ++frame) {
        runner.BeforeFrame();
        world.Frame();
    }
    if (runner.failed()) {
        std::string lines;
        for (const auto& line : engine::Transcript::Captured()) lines += line.Text() + "\n";
        FAIL() << runner.error() << "\n" << lines;
    }
    EXPECT_TRUE(runner.finished());
    EXPECT_TRUE(EventSent("lvl_start1"));
    EXPECT_TRUE(EventSent("lvl_comp1"));
}

TEST(DemoBinary, TheDemoPlaysFromLaunchAndItsChecksPass) {
    content::RegisterScenes();
    if (engine::SceneManager::NameOfBuildIndex(0) != content::kPrivacySceneName)
        GTEST_SKIP() << "the build order does not start with the privacy scene yet";
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("frontend-demo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    int status = 0;
    const std::string out = RunCommand(
        std::string(PARKING_GAME_BIN) + " --data-dir " + dataDir.string() + " --script " + kDemo + " 2>&1",
        status);
    std::filesystem::remove_all(dataDir);
    ASSERT_EQ(status, 0) << out;
    ExpectInOrder(out, {"scene Privacy", "scene Splash", "scene Menu", "event Diff_2", "event lvl_1_click",
                        "scene Gameplay_Factory", "event lvl_start1", "event lvl_comp1", "scene Menu"});
    EXPECT_THAT(out, HasSubstr(" ad "));
}

}  // namespace
