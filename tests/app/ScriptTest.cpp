// The play script in-process: parsing and its messages, and each verb against the start-up scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/PlayScript.h"
#include "app/RunTranscript.h"
#include "app/ScriptActions.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "tests/app/AllocationCounter.h"
#include "tests/app/StartupFixture.h"
#include "tests/support/TestWorld.h"

namespace app_tests {
namespace {

using app::ExitCode;
using app::PlayScript;
using app::ScriptError;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A behaviour that tells the test what it sees in each Update.
class Probe : public engine::MonoBehaviour {
public:
    // Empty until a test assigns it. Update checks for that first, because calling an empty
    // std::function throws.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// Verbs only these tests use: they show that another layer's verbs plug in, and give the scripts a way to
// cause what the placeholder scene cannot (events, hidden objects, scene loads).
void RegisterTestVerbs() {
    // A verb is registered as a factory. It reads its arguments while the script is parsed and
    // returns the step that runs when the line's turn comes. The step returns true once its line
    // is done; false would have it asked again on the next frame.
    app::ScriptActions::Register("test-event", "DETAIL", [](const app::ScriptArgs& args) -> app::ScriptStep {
        const std::string detail = args.Rest(0);
        // Captured by value: the step outlives the args reference that the factory was given.
        return [detail] {
            engine::Transcript::Write("event", detail);
            return true;
        };
    });
    // Writes an error line instead of an event line. The case with "Boom in Update" relies on it
    // to show that expect log searches error lines too.
    app::ScriptActions::Register("test-error", "DETAIL", [](const app::ScriptArgs& args) -> app::ScriptStep {
        const std::string detail = args.Rest(0);
        return [detail] {
            engine::Transcript::Write("error", detail);
            return true;
        };
    });
    app::ScriptActions::Register("test-hide", "NAME", [](const app::ScriptArgs& args) -> app::ScriptStep {
        // Exactly one word; a name with spaces has to be quoted in the script.
        args.Count(1, 1);
        const std::string name = args.Text(0);
        return [name] {
            // The lookup runs with the step, not at parse time, so it searches the scenes loaded
            // by then.
            engine::SceneManager::FindByNameOrPath(name, true)->SetActive(false);
            return true;
        };
    });
    app::ScriptActions::Register("test-show", "NAME", [](const app::ScriptArgs& args) -> app::ScriptStep {
        args.Count(1, 1);
        const std::string name = args.Text(0);
        return [name] {
            // The object to show is inactive at this point, as Curtain is when the start-up scene
            // loads, so the lookup has to find inactive objects as well.
            engine::SceneManager::FindByNameOrPath(name, true)->SetActive(true);
            return true;
        };
    });
    app::ScriptActions::Register("test-throw", "", [](const app::ScriptArgs&) -> app::ScriptStep {
        // Throws an int, which carries no message, so the runner can report only "unexpected
        // error" with ExitCode::Failure. The return type is spelled out because a body without a
        // return statement would deduce void.
        return []() -> bool { throw 42; };
    });
    app::ScriptActions::Register("test-load", "NAME", [](const app::ScriptArgs& args) -> app::ScriptStep {
        const std::string name = args.Text(0);
        return [name] {
            // A script that uses this follows it with wait-until, so it doesn't depend on the
            // frame in which the new scene arrives.
            engine::SceneManager::LoadScene(name);
            return true;
        };
    });
}

// Fixture that gives each test a fresh world with the start-up scene loaded and the transcript
// running. Scripts are parsed and run in this process, so a test can look at the runner, the input
// and the allocations directly.
class Script : public ::testing::Test {
protected:
    // The build order and the test verbs have to be in place before a script is parsed, since
    // parsing rejects unknown verbs and scene names outside the build order. The members are
    // constructed before this body runs, so the world and the transcript already exist when the
    // scene loads.
    Script() {
        engine::SceneManager::ClearBuild();
        engine::SceneManager::AddToBuild("Startup", BuildStartupScene);
        // An empty scene, there to be a valid name for the scene checks and a target for
        // test-load.
        engine::SceneManager::AddToBuild("Other", [](engine::Scene&) {});
        RegisterTestVerbs();
        engine::SceneManager::LoadSceneNow("Startup");
    }

    // The defaults describe success: a script that runs to its end returns them with only the
    // frame count changed.
    struct Outcome {
        ExitCode code = ExitCode::Done;
        std::string error;
        int frames = 0;
    };
    // Plays a script as the executable does: lines before each frame, one more frame after the last.
    Outcome Play(const std::string& text) {
        app::ScriptRunner runner(PlayScript::Parse(text, "t.play"));
        Outcome outcome;
        // The cap ends a script that would otherwise wait forever, so it can't hang the test
        // program.
        for (int guard = 0; guard < 10000; ++guard) {
            runner.BeforeFrame();
            // Returns before the frame is run, so the attempt that fails adds nothing to the
            // count: a wait-until that gives up after 0.5 s reports 30 frames, not 31.
            if (runner.failed()) return {runner.exitCode(), runner.error(), outcome.frames};
            world.Frame();
            ++outcome.frames;
            // Asked after the frame, so what the last line did still gets one frame to take
            // effect.
            if (runner.finished()) break;
        }
        return outcome;
    }

    testing_support::TestWorld world;
    // Optional so that a test can destroy it and build a new one between cases. Declared after
    // world, it is destroyed before it.
    std::optional<app::RunTranscript> transcript{std::in_place, true, true};
};

TEST(ScriptWords, QuotesKeepSpacesAndHashStartsAComment) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(PlayScript::SplitWords("click   \"Start Button\"  "), (Words{"click", "Start Button"}));
    EXPECT_EQ(PlayScript::SplitWords(R"(expect text Label "say \"hi\" \\o/")"),
              (Words{"expect", "text", "Label", R"(say "hi" \o/)"}));
    // Empty quotes still count as a word, which lets a check ask for an empty text.
    EXPECT_EQ(PlayScript::SplitWords("expect text Label \"\""), (Words{"expect", "text", "Label", ""}));
    EXPECT_EQ(PlayScript::SplitWords("wait 1 # then the click"), (Words{"wait", "1"}));
    // A hash opens a comment only at the start of a word; within one it is an ordinary character.
    EXPECT_EQ(PlayScript::SplitWords("expect log level#3"), (Words{"expect", "log", "level#3"}));
    // A quote may open only where a word begins, and its closing quote has to end that word. The
    // three lines break this by a missing close, by text after the close and by a quote in
    // mid-word.
    for (const char* bad : {"click \"Start", "click \"A\"B", "click A\"B\""})
        EXPECT_THROW(PlayScript::SplitWords(bad), ScriptError) << bad;
}

// Needs the fixture although nothing is played: the rows about scenes are checked against its
// build order.
TEST_F(Script, MalformedLinesAreBadInputNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump 3", "unknown verb 'jump'"},
        {"wait", "missing argument (usage: wait SECONDS)"},
        {"wait -1", "must not be negative"},
        {"wait 1 2", "too many arguments"},
        {"wait nan", "not a number"},
        // The list of known checks grows with the verbs other tests of this program register.
        {"expect colour red", "unknown expect 'colour' (known: active, event, inactive, log, no-event"},
        {"expect scene Nowhere", "no scene 'Nowhere' in the build order"},
        {"expect pref coins", "missing argument"},
        {"wait-until scene Other soon", "MAX_SECONDS is not a number"},
        {"press Greet", "'Greet' is not Class.Method"},
        {"key hyperspace", "unknown key 'hyperspace'"},
        {"pointer tap 1 2", "'tap' is not one of down|drag|up"},
        {"pointer down 1", "missing argument"},
        {"app sleep", "'sleep' is not one of pause|resume|lowmemory|quit"},
        {"online now", "too many arguments"},
        {"click \"Start", "unterminated quote"},
    };
    for (const auto& [line, reason] : cases) {
        try {
            // The header and the blank line are counted, which puts the bad line at 3. The spaces
            // around it must not show up in the message, which quotes the trimmed line.
            PlayScript::Parse("# header\n\n  " + line + "  \n", "t.play");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.code(), ExitCode::BadInput) << line;
            EXPECT_THAT(e.what(), StartsWith("t.play:3: " + line + ": ")) << line;
            EXPECT_THAT(e.what(), HasSubstr(reason)) << line;
        }
    }
}

TEST_F(Script, VerbsAndChecksAgainstTheStartupScene) {
    struct Case {
        std::string script;
        ExitCode code;
        std::string error;  // the end of the message after "t.play:LINE: "
    };
    // The number that opens an error is the script line that failed. BadInput marks a name that
    // doesn't exist, CheckFailed something that exists but is in the wrong state. Prefs compare as
    // text, so a stored 1 fails against 1.0. An event matches by its whole detail or its first
    // word: "level_start 3" satisfies level_start, while level matches nothing, so no-event level
    // passes.
    const std::vector<Case> cases = {
        {"click StartButton\nexpect pref greeted 1\nexpect log Hello from\nexpect scene Startup",
         ExitCode::Done, ""},
        {"press StartupGreeter.Greet\nexpect pref greeted 1.0", ExitCode::CheckFailed,
         "2: expect pref greeted 1.0: found 1"},
        {"expect pref greeted 1", ExitCode::CheckFailed, "1: expect pref greeted 1: found no value"},
        {"click StartupScreen/StartButton\nexpect log Goodbye", ExitCode::CheckFailed,
         "2: expect log Goodbye: found no log line containing it"},
        {"click StartupScreen", ExitCode::CheckFailed, "1: click StartupScreen: StartupScreen has no Button"},
        {"click Nobody", ExitCode::BadInput, "1: click Nobody: no object 'Nobody' in the loaded scenes"},
        // A tap lands on what lies on top: a full-screen panel over the button takes it; press still reaches
        // it.
        {"test-show Curtain\nclick StartButton\nexpect log Hello", ExitCode::CheckFailed,
         "2: click StartButton: covered by StartupScreen/Curtain"},
        {"test-show Curtain\npress StartupGreeter.Greet\nexpect pref greeted 1", ExitCode::Done, ""},
        {"test-hide StartButton\nclick StartButton", ExitCode::CheckFailed,
         "2: click StartButton: button StartupScreen/StartButton is inactive"},
        {"test-hide StartupScreen\npress StartupGreeter.Greet", ExitCode::CheckFailed,
         "2: press StartupGreeter.Greet: the button bound to StartupGreeter.Greet "
         "(StartupScreen/StartButton) is "
         "inactive or not interactable"},
        // An operation no behaviour of the loaded scenes has is a typo, not a missing button.
        {"press StartupGreeter.Leave", ExitCode::BadInput,
         "1: press StartupGreeter.Leave: no operation StartupGreeter.Leave in the loaded scenes"},
        {"press Nobody.Greet", ExitCode::BadInput, "no operation Nobody.Greet in the loaded scenes"},
        {"press StartupGreeter.Greet 5", ExitCode::CheckFailed,
         "no button is bound to StartupGreeter.Greet 5"},
        {"expect active StartButton\ntest-hide StartupScreen\nexpect inactive StartButton", ExitCode::Done,
         ""},
        {"expect inactive StartButton", ExitCode::CheckFailed,
         "1: expect inactive StartButton: found active"},
        {"expect inactive Nobody", ExitCode::BadInput, "1: expect inactive Nobody: no object 'Nobody'"},
        // Whatever a step throws ends the run as an error of its own, never as a silent success.
        {"test-throw", ExitCode::Failure, "1: test-throw: unexpected error"},
        {"expect active Nobody", ExitCode::BadInput, "no object 'Nobody'"},
        {"expect text StartButton Go", ExitCode::CheckFailed, "StartupScreen/StartButton shows no text"},
        {"expect event level_start", ExitCode::CheckFailed, "1: expect event level_start: found no event"},
        {"test-event level_start 3\nexpect event level_start\nexpect event level_start 3\nexpect no-event "
         "level\n"
         "expect no-event level_start",
         ExitCode::CheckFailed, "5: expect no-event level_start: found 0.00 event level_start 3"},
        {"test-event menu_open\nexpect event level_start", ExitCode::CheckFailed, "found only menu_open"},
        // The first line that matches, whether by its whole detail or by its first word.
        {"test-event level_start 3\ntest-event level_start\nexpect no-event level_start",
         ExitCode::CheckFailed, "3: expect no-event level_start: found 0.00 event level_start 3"},
        {"test-error Boom in Update\nexpect log Boom in", ExitCode::Done, ""},
        {"test-load Other\nwait-until scene Other 1\nexpect scene Other", ExitCode::Done, ""},
        {"expect scene Other", ExitCode::CheckFailed, "1: expect scene Other: found Startup"},
        {"wait-until scene Other 0.5", ExitCode::CheckFailed, "not reached within 0.5 s: found Startup"},
    };
    for (const auto& c : cases) {
        // The expected "found 0.00 event level_start 3" depends on this, since transcript lines
        // carry the game time.
        engine::Engine::Get().Reset();  // game time starts at 0 for each case
        // The first case leaves greeted at 1, and a later one expects to find no value.
        engine::PlayerPrefs::DeleteAll();
        // A fresh transcript for each case: the checks see only what its own lines wrote.
        transcript.reset();
        engine::Transcript::Reset();
        engine::Transcript::StartCapture();
        transcript.emplace(true, true);
        // Brings back the objects that an earlier case hid and leaves the scene that test-load
        // switched to.
        engine::SceneManager::LoadSceneNow("Startup");
        const Outcome outcome = Play(c.script);
        EXPECT_EQ(outcome.code, c.code) << c.script << "\n" << outcome.error;
        // A case that ends in Done has an empty error and is judged by its exit code alone.
        if (!c.error.empty()) {
            EXPECT_THAT(outcome.error, HasSubstr(c.error)) << c.script;
        }
    }
}

TEST_F(Script, WaitsCountGameTimeInWholeFrames) {
    EXPECT_EQ(Play("wait 1").frames, 61);  // 60 frames of waiting and the one after the last line
    // 15 frames for the quarter second and one after the last line. The wait of 0 costs no frame:
    // the next line starts within the same BeforeFrame.
    EXPECT_EQ(Play("wait 0\nwait 0.25").frames, 16);
    const Outcome timeout = Play("wait-until scene Other 0.5");
    // At 60 frames a second the limit of 0.5 s is reached after 30 frames, and the failing attempt
    // runs none of its own.
    EXPECT_EQ(timeout.frames, 30);
}

// Drives the runner by hand instead of through Play, so that the allocations of BeforeFrame can be
// counted apart from those of the engine's frame.
TEST_F(Script, ALineThatWaitsIsAskedEveryFrameButNamedOnlyWhenItFails) {
    app::ScriptRunner runner(PlayScript::Parse("wait 0.5\nwait-until scene Other 0.5 # never\n", "t.play"));
    long allocations = 0;
    // The two lines take about 30 frames each, so 70 leaves room for the failure to come while
    // still bounding the loop.
    for (int frame = 0; frame < 70 && !runner.failed(); ++frame) {
        {
            const AllocationCounter counter;
            runner.BeforeFrame();
            // The call that fails is left out of the sum, because it has to build the error
            // message. The step from the first line to the second is counted like any other call.
            if (!runner.failed()) allocations += counter.count();
        }
        world.Frame();
    }
    EXPECT_EQ(allocations, 0) << "while the lines wait";
    ASSERT_TRUE(runner.failed());
    // The message quotes the line as written, with its trailing comment.
    EXPECT_EQ(runner.error(),
              "t.play:2: wait-until scene Other 0.5 # never: not reached within 0.5 s: found Startup");
}

TEST_F(Script, KeyIsDownForOneFrameAndUpTheNext) {
    std::vector<std::string> seen;
    auto* probe = world.Create("Probe").AddComponent<Probe>();
    engine::Object::DontDestroyOnLoad(probe->gameObject());
    // Holds seen by reference, so no frame may run with this probe once the test body has
    // returned.
    probe->onUpdate = [&] {
        seen.push_back(std::string(engine::Input::GetKeyDown("space") ? "down " : "") +
                       (engine::Input::GetKey("space") ? "held " : "") +
                       (engine::Input::GetKeyUp("space") ? "up" : ""));
    };
    // The wait of 0 adds no frame. The two entries come from the frame in which the key goes down
    // and the following one, in which it is released.
    EXPECT_EQ(Play("key space\nwait 0").code, ExitCode::Done);
    EXPECT_EQ(seen, (std::vector<std::string>{"down held ", "up"}));
}

}  // namespace
}  // namespace app_tests
