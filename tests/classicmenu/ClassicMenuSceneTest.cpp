// "0-MENU" as the build order holds it: the play script through the executable, the same script with every
// click made a finger's tap through the UI hit test, and every control of each panel on top where it is seen.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/PlayScript.h"
#include "app/RunTranscript.h"
#include "app/ScriptActions.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "classic/data/Database.h"
#include "classic/data/Dil.h"
#include "classic/data/Marketing.h"
#include "classic/play/FirstScreenController.h"
#include "classic/play/LevelMenuController.h"
#include "classic/play/MainPanel.h"
#include "classic/play/MenuController.h"
#include "classic/play/OptionsMenuController.h"
#include "classic/play/PanelController.h"
#include "classic/play/TestSystem.h"
#include "classic/play/TestSystemFalseAnswer.h"
#include "classic/play/TestSystemTrueAnswer.h"
#include "content/Content.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using testing_support::CommandRun;

// Loaded by the run through the executable and by the in-process run alike, so a step changed in
// it has to hold both for the program's own click and for the tap that replaces it below.
const std::string kScript = std::string(SOURCE_ROOT) + "/content/scripts/classic_main_menu.play";

TEST(ClassicMenuScript, PlaysFromTheFirstRunToTheExitThroughTheExecutable) {
    const testing_support::TempDir data;
    const CommandRun run = testing_support::RunGame("--data-dir " + data.path().string() +
                                                    " --scene 0-MENU --script " + kScript);
    EXPECT_EQ(run.status, 0) << run.out;
    // The lines are looked up one at a time in the whole output, so this loop checks neither their
    // order nor how often they occur. A longer value with the same beginning matches too: "pref
    // Gold=3500" is also found in "pref Gold=35000".
    for (const char* line :
         {"pref first=0", "pref Gold=3500", "pref UN_level=1", "scene LoadingScene", "scene 1-ASIL BOLUM",
          "pref Pearl=12", "url https://store.example.com/apps/details?id=com.example.parkinggame"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    // As a substring this rules out more than -1: a balance of -10 or -1500 would print a line
    // that starts the same way.
    EXPECT_EQ(run.out.find("pref Gold=-1"), std::string::npos);
}

// Both starts share one data directory. That is what makes the second a later start, which no
// longer stops at the first-run screen, and what would carry a mark set too early over to it.
TEST(ClassicMenuScript, TheOneTimeGiftIsMarkedShownOnlyOnceThePlayerSeesIt) {
    const testing_support::TempDir data;
    const std::string game = "--data-dir " + data.path().string() + " --scene 0-MENU --script ";
    // Left on the first-run screen, which covers the menu and its gift.
    const CommandRun first = testing_support::RunGame(
        game + data.Write("leave.play", "wait 2\nexpect active FirstScreenCanvas/FirstScreen\n").string());
    // Fatal, because the second start builds on what this one stored; if it failed, the result of
    // the second would say nothing about the gift.
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out.find("pref 1Time_Class_WarningGift=1"), std::string::npos) << first.out;
    // The next start opens on the menu, gift and all; now it counts as shown.
    const CommandRun second =
        testing_support::RunGame(game + data.Write("see.play",
                                                   "wait 0.6\nexpect active MenuCanvas/MainMenu/GiftNotice\n"
                                                   "expect pref 1Time_Class_WarningGift 1\n")
                                            .string());
    EXPECT_EQ(second.status, 0) << second.out;
}

// The menu scene in-process, on a fresh in-memory store.
class ClassicMenuScene : public ::testing::Test {
protected:
    // The member world is constructed before this body runs, so the scenes are registered with the
    // test world already in place. The volume is a static and could keep a value set by an earlier
    // test of the same process.
    ClassicMenuScene() {
        content::RegisterScenes();
        engine::AudioListener::volume = 1.0f;
    }
    // Runs one frame after the load, so a test looks at a scene that has already ticked once. It
    // may be called again within a test; object pointers and component references taken before
    // that belong to the scene that was replaced.
    void Open() {
        engine::SceneManager::LoadSceneNow("0-MENU");
        world.Frame();
    }
    // By path, hidden objects included.
    static GameObject* Object(const std::string& path) {
        GameObject* object = engine::SceneManager::FindByNameOrPath(path, true);
        // Throwing lets callers dereference the result without a check: GoogleTest turns the
        // exception into a failure of the running test that carries the path.
        if (!object) throw std::runtime_error(path + " is not in the scene");
        return object;
    }
    // The one component of that type, hidden ones included.
    template <class T>
    static T& Find() {
        const std::vector<T*> found = engine::FindObjectsOfType<T>(true);
        if (found.empty()) throw std::runtime_error("not in the scene");
        return *found.front();
    }
    // What a tap at the centre of the object's rectangle reaches: the topmost element hit, and the click
    // handler that would take it.
    static std::pair<GameObject*, GameObject*> TapOn(const GameObject* object) {
        // A raycast runs no click handler, so buttons can be asked about one after another without
        // the panel changing between two questions.
        const auto hits =
            engine::EventSystem::RaycastAll(engine::RectTransform::ScreenRectOf(object).center());
        // With nothing hit both halves are null. A button of the front panel then fails the
        // comparison in ExpectInFront and is reported as covered by "nothing".
        if (hits.empty()) return {nullptr, nullptr};
        // The two may be different objects: the topmost element can be a part drawn on a button
        // while the button is what handles the click. ExpectInFront compares the handler and uses
        // the topmost element only to name what is in the way.
        return {hits.front().gameObject,
                engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(hits.front().gameObject)};
    }
    // The panel in front: every active, interactable button of `front` takes a tap at the centre of its
    // rectangle, and no button elsewhere takes its own.
    static void ExpectInFront(const std::string& state, const std::string& front) {
        // A mistyped path throws here. A panel that exists but is hidden gets through, and is
        // caught by the count at the end.
        const engine::Transform* panel = Object(front)->transform();
        // Counts the buttons of the front panel that were really checked. If the panel never
        // opened, the loop would find none of them and pass without having tested anything.
        int seen = 0;
        for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
            GameObject* object = button->gameObject();
            // An object can be active while the canvas above it is disabled; such a button is not
            // drawn, so it is left out, as are buttons that would refuse the click.
            if (!button->IsInteractable() || !engine::Canvas::IsUnderEnabledCanvas(object)) continue;
            const auto [top, taker] = TapOn(object);
            // Belonging is decided by the subtree. With "MenuCanvas/MainMenu" in front, its side
            // panels and the gift notice count as part of it, so two of its buttons lying over
            // each other fail as well.
            if (object->transform()->IsChildOf(panel)) {
                ++seen;
                EXPECT_EQ(taker, object)
                    << state << ": " << app::ScriptActions::PathOf(object) << " is covered by "
                    << (top ? app::ScriptActions::PathOf(top) : "nothing");
            } else {
                // For a button behind the panel any other taker will do, and so will none at all;
                // only taking its own tap is an error.
                EXPECT_NE(taker, object) << state << ": " << app::ScriptActions::PathOf(object)
                                         << " takes taps from behind " << front;
            }
        }
        EXPECT_GT(seen, 0) << state;
    }

    testing_support::TestWorld world;
};

TEST_F(ClassicMenuScene, TheScriptPlaysWithEveryClickAFingersTap) {
    app::RunTranscript transcript{true, true};
    app::Extensions::RegisterAll();
    // Registered after RegisterAll and before the script is loaded, so that the script's click
    // steps run this tap and not a direct click on the object.
    app::ScriptActions::Register("click", "NAME_OR_PATH", [](const app::ScriptArgs& args) -> app::ScriptStep {
        args.Count(1, 1);
        const std::string target = args.Text(0);
        // The target is copied into the step because args is a reference that need not outlive
        // this call. The object itself is looked up when the step runs, since earlier steps may
        // have changed the scene by then.
        return [target] {
            GameObject* object = app::ScriptActions::RequireObject(target);
            const engine::Vector2 at = engine::RectTransform::ScreenRectOf(object).center();
            GameObject* taker = engine::EventSystem::ClickAt(at.x, at.y);
            // The handler must be the named object itself. A covering panel, or a child or parent
            // that takes the tap in its place, fails the step with its path in the message.
            if (taker != object)
                throw app::ScriptError::CheckFailed("the tap went to " +
                                                    (taker ? app::ScriptActions::PathOf(taker) : "nothing"));
            return true;
        };
    });
    app::ScriptRunner runner(app::PlayScript::Load(kScript));
    Open();
    // At most 60 * 120 = 7200 frames, so a script stuck waiting ends the loop instead of hanging
    // the test; the check of isQuitting below then fails.
    for (int frame = 0; frame < 60 * 120 && !runner.finished(); ++frame) {
        // The script acts before the frame, so the frame that follows already works with its taps.
        runner.BeforeFrame();
        ASSERT_FALSE(runner.failed()) << runner.error();
        world.Frame();
        // In-process the exit only raises this flag, so the loop has to leave by itself.
        if (engine::Application::isQuitting) break;
    }
    EXPECT_TRUE(engine::Application::isQuitting);
    // What remains after all the script's gains and purchases; a price or a step changed along the
    // way moves this number.
    EXPECT_EQ(classic::Database::Instance().Gold, 600);
}

TEST_F(ClassicMenuScene, EveryPanelsControlsAreOnTopWhereTheyAreSeen) {
    Open();
    world.RunSeconds(0.6f);
    ExpectInFront("first-run screen", "FirstScreenCanvas/FirstScreen");
    // No frame runs between this call and the next check, so the first-run screen has to give way
    // at once.
    Find<classic::FirstScreenController>().Close();
    ExpectInFront("main panel with the gift notice", "MenuCanvas/MainMenu");

    // The search includes hidden objects, so controllers of closed panels are found up front. The
    // references last for the whole test because the scene is not loaded again.
    auto& gifts = Find<classic::PanelController>();
    auto& main = Find<classic::MainPanel>();
    auto& menu = Find<classic::MenuController>();
    auto& options = Find<classic::OptionsMenuController>();
    struct State {
        const char* name;
        std::function<void()> reach;
        const char* front;
    };
    // Rows depend on their order: each reach starts from the state the row above left and closes
    // what is in its way. Shop, for instance, first cancels the settings opened three rows
    // earlier. A row inserted or moved needs its neighbours adapted.
    const State states[] = {
        {"options side panel", [&] { gifts.Options(); }, "MenuCanvas/MainMenu"},
        {"about side panel", [&] { gifts.About(); }, "MenuCanvas/MainMenu"},
        {"free-gold side panel", [&] { gifts.FreeGold(); }, "MenuCanvas/MainMenu"},
        {"quiz question", [&] { Object("MenuCanvas/MainMenu/Quiz")->SetActive(true); },
         "MenuCanvas/MainMenu/Quiz"},
        {"quiz between questions",
         [&] { engine::FindObjectOfType<classic::TestSystemTrueAnswer>()->Click(); },
         "MenuCanvas/MainMenu/Quiz"},
        {"quiz after a wrong answer",
         [&] {
             // The row above ended between questions, so a new question must be up before there is
             // an active wrong answer for FindObjectOfType to return.
             Find<classic::TestSystem>().NextQuestion();
             engine::FindObjectOfType<classic::TestSystemFalseAnswer>()->Click();
         },
         "MenuCanvas/MainMenu/Quiz"},
        {"settings, graphics",
         [&] {
             // The quiz was switched on by hand and is switched off the same way before the
             // settings open.
             Object("MenuCanvas/MainMenu/Quiz")->SetActive(false);
             main.setting_game();
         },
         "MenuCanvas/Settings"},
        {"settings, languages", [&] { options.OpenLanguages(); }, "MenuCanvas/Settings"},
        {"settings, driving", [&] { options.OpenDriving(); }, "MenuCanvas/Settings"},
        {"shop",
         [&] {
             main.Settings_cancel();
             main.back_shop();
         },
         "MenuCanvas/Shop"},
        {"exit question",
         [&] {
             main.shop_menu();
             Object("MenuCanvas/ExitPanel")->SetActive(true);
         },
         "MenuCanvas/ExitPanel"},
        {"garage",
         [&] {
             main.no();
             menu.OpenGarajMenu();
         },
         "MenuCanvas/Garage"},
        {"garage paints",
         [&] {
             Find<classic::Marketing>().ShowColors();
             // Checked separately because ExpectInFront would also be content with the garage's
             // other buttons if the paints had not appeared.
             EXPECT_TRUE(Object("MenuCanvas/Garage/MaterialPanel/golf/colors/Color4")->activeInHierarchy());
         },
         "MenuCanvas/Garage"},
        {"level menu", [&] { menu.OpenLevelMenu(); }, "MenuCanvas/LevelMenu"},
        {"level menu with the gold notice", [&] { Object("MenuCanvas/LevelMenu/NoMoney")->SetActive(true); },
         "MenuCanvas/LevelMenu"},
        {"free-map buying screen",
         [&] { Object("MenuCanvas/LevelMenu/FreeMapBuyingScreen")->SetActive(true); },
         "MenuCanvas/LevelMenu/FreeMapBuyingScreen"},
    };
    for (const State& state : states) {
        state.reach();
        world.RunSeconds(3.5f);  // past the panel delays and a wrong answer's 3 s
        ExpectInFront(state.name, state.front);
    }
}

TEST_F(ClassicMenuScene, ALanguageChoiceTranslatesTheMenuAndHoldsAtTheNextStart) {
    // Reads through Object, so labels on closed panels can be compared without opening them. The
    // path must name an object that carries a Text, as the component is dereferenced unchecked.
    const auto text = [](const std::string& path) {
        return Object(path)->GetComponent<engine::Text>()->text;
    };
    Open();
    Find<classic::Dil>().SetLang(1);
    EXPECT_EQ(text("MenuCanvas/MainMenu/Play/Text"), "Oyna");
    // Guards against translating by part of a text: the message begins with "No", which has a
    // translation of its own, and must be matched as a whole.
    EXPECT_EQ(text("MenuCanvas/LevelMenu/NoMoney/Message"), "Yeterli altın yok") << "taken for its \"No\"";
    EXPECT_EQ(classic::Database::Instance().Lang, 1);

    // Loading the scene again stands for the next start. SetLang is not called in between, so the
    // Turkish label can come only from the stored choice.
    Open();
    EXPECT_EQ(text("MenuCanvas/Settings/general/Sound/Text"), "Ses");
    // The way back starts from labels that already show Turkish, so the English text must still be
    // obtainable from them.
    Find<classic::Dil>().SetLang(0);
    EXPECT_EQ(text("MenuCanvas/Settings/general/Sound/Text"), "Sound");
}

}  // namespace
