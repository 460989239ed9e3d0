// The picture and link checks of the play script, in-process against a small scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BuiltinActions.h"
#include "app/CrossPromotionActions.h"
#include "app/PlayScript.h"
#include "app/RunTranscript.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "engine/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/support/TestWorld.h"

namespace app_tests {
namespace {

using app::ExitCode;
using ::testing::HasSubstr;

// Plays short scripts in-process and compares the exit code and error text with what the scene
// shows. The constructor registers the verbs and builds one object for each picture situation;
// Play parses a text, then alternates the runner's BeforeFrame with a world frame until the script
// ends or fails. Parse errors and run errors come back in the same Outcome, so a table can mix
// both. Opened links are state shared by the plays of a test, which is why the cases that need
// none come before the OpenURL call.
class PictureChecks : public ::testing::Test {
protected:
    PictureChecks() {
        app::BuiltinActions::RegisterAll();
        app::RegisterCrossPromotionActions();
        world.Make<engine::RawImage>("Raw")->texture = std::make_shared<engine::Texture2D>("icon", 3, 2);
        // Carries the same 3x2 texture as Raw but is disabled, so "none" here has to come from the
        // component's state and not from a missing texture.
        auto* off = world.Make<engine::RawImage>("Off");
        off->texture = std::make_shared<engine::Texture2D>("icon", 3, 2);
        off->SetEnabled(false);
        world.Make<engine::RawImage>("Empty");
        auto texture = std::make_shared<engine::Texture2D>("sheet", 64, 64);
        // The sprite cuts a 5x4 rectangle out of a 64x64 sheet; a check that measured the texture
        // instead of the sprite would report 64x64.
        world.Make<engine::Image>("Sprite")->sprite = engine::Sprite::Create(texture, {0, 0, 5, 4});
        world.Create("Plain");
    }

    struct Outcome {
        ExitCode code = ExitCode::Done;
        std::string error;
    };
    Outcome Play(const std::string& text) {
        // Held in an optional so that the parse can sit inside the try while the runner outlives
        // it.
        std::optional<app::ScriptRunner> parsed;
        try {
            parsed.emplace(app::PlayScript::Parse(text, "t.play"));
        } catch (const app::ScriptError& e) {
            return {e.code(), e.what()};
        }
        app::ScriptRunner& runner = *parsed;
        for (int guard = 0; guard < 100 && !runner.finished(); ++guard) {
            runner.BeforeFrame();
            // A failure is read right after BeforeFrame, so the world does not advance past the
            // command that failed.
            if (runner.failed()) return {runner.exitCode(), runner.error()};
            world.Frame();
        }
        return {};
    }

    testing_support::TestWorld world;
    app::RunTranscript transcript{true, true};
};

TEST_F(PictureChecks, PicturesAndLinksAsTheScreenShowsThem) {
    struct Case {
        std::string script;
        ExitCode code;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"expect picture Raw 3x2\nexpect picture Sprite 5x4\nexpect picture Off none\nexpect picture Empty "
         "none",
         ExitCode::Done, ""},
        {"expect picture Raw 2x3", ExitCode::CheckFailed, "Raw shows a 3x2 picture"},
        {"expect picture Raw none", ExitCode::CheckFailed, "Raw shows a 3x2 picture"},
        {"expect picture Off 3x2", ExitCode::CheckFailed, "Off shows no picture"},
        {"expect picture Plain none", ExitCode::CheckFailed, "Plain has no RawImage or Image"},
        {"expect picture Nobody none", ExitCode::BadInput, "no object 'Nobody'"},
        {"expect picture Raw", ExitCode::BadInput, "missing argument"},
        {"expect no-url\nexpect url https://a.example.com/x", ExitCode::CheckFailed,
         "2: expect url "
         "https://a.example.com/x: no "
         "url was opened"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Play(c.script);
        EXPECT_EQ(outcome.code, c.code) << c.script << "\n" << outcome.error;
        EXPECT_THAT(outcome.error, HasSubstr(c.error)) << c.script;
    }

    // From here on one address has been opened, which the last table case relied on not having
    // happened yet.
    engine::Application::OpenURL("https://a.example.com/x");
    EXPECT_EQ(Play("expect url https://a.example.com/x").code, ExitCode::Done);
    const Outcome prefix = Play("expect url https://a.example.com/");
    EXPECT_EQ(prefix.code, ExitCode::CheckFailed) << "only the exact address counts";
    EXPECT_THAT(prefix.error, HasSubstr("found only https://a.example.com/x"));
    const Outcome none = Play("expect no-url");
    EXPECT_EQ(none.code, ExitCode::CheckFailed);
    EXPECT_THAT(none.error, HasSubstr("url https://a.example.com/x"));
}

}  // namespace
}  // namespace app_tests
