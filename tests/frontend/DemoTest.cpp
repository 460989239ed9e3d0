// The demo from launch: privacy notice, splash, menu, parking level 1 won, home with 1000 coins.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
#include "tests/support/CommandRun.h"
#include "tests/support/ExpectInOrder.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::HasSubstr;
using testing_support::ExpectInOrder;

const std::string kDemo = std::string(SOURCE_ROOT) + "/content/scripts/demo.play";

// The script runner acts before each frame, so a frame already sees the input of its step. The
// loop stops when the script finishes, when it fails, or after 60 * 120 = 7200 frames, so a script
// that waits for something that never comes cannot hang the test.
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
    // FAIL returns from the test, so the captured transcript is joined into its message here; the
    // checks below are not reached.
    if (runner.failed()) {
        std::string lines;
        for (const auto& line : engine::Transcript::Captured()) lines += line.Text() + "\n";
        FAIL() << runner.error() << "\n" << lines;
    }
    // Running out of frames sets neither flag, so this check is what catches a script that got
    // stuck.
    EXPECT_TRUE(runner.finished());
    EXPECT_TRUE(EventSent("lvl_start1"));
    EXPECT_TRUE(EventSent("lvl_comp1"));
}

TEST(DemoBinary, TheDemoPlaysFromLaunchAndItsChecksPass) {
    content::RegisterScenes();
    if (engine::SceneManager::NameOfBuildIndex(0) != content::kPrivacySceneName)
        GTEST_SKIP() << "the build order does not start with the privacy scene yet";
    // Named so that the directory lives until the end of the test, past the run that uses it.
    const testing_support::TempDir data;
    const auto [status, out] =
        testing_support::RunGame("--data-dir " + data.path().string() + " --script " + kDemo);
    ASSERT_EQ(status, 0) << out;
    // "scene Menu" stands in the list twice: once before the level and once after "event
    // lvl_comp1", so the run must also come back to the menu.
    ExpectInOrder(out, {"scene Privacy", "scene Splash", "scene Menu", "event Diff_2", "event lvl_1_click",
                        "scene Gameplay_Factory", "event lvl_start1", "event lvl_comp1", "scene Menu"});
    EXPECT_THAT(out, HasSubstr(" ad "));
}

}  // namespace
