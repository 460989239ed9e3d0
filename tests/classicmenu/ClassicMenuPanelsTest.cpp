/*
 * Exercises the classic menu's panels, first start, sound and options, and the splash screen.
 * `MenuController` answers a request in two steps: it hides the panels and sets the camera
 * animator's flag at once, then shows the requested panel after that panel's delay. Its start also
 * applies what `Database` holds, so a first start and a later one differ. Volume, quality level
 * and time scale belong to the engine and not to a scene, so the tests set them to known values
 * where the outcome depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/data/Database.h"
#include "classic/play/FirstScreenController.h"
#include "classic/play/Menu.h"
#include "classic/play/MenuController.h"
#include "classic/play/OptionsMenuController.h"
#include "classic/play/Splashscene.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestWorld.h"

using classic::Database;
using classic::MenuController;
using engine::GameObject;
using testing_support::TestWorld;

namespace {

// The menu's three panels on a canvas, the camera with its animator, and the sound button.
class ClassicMenuTest : public ::testing::Test {
protected:
    // The volume is static and could keep a value from an earlier test, while the sound checks
    // count on starting at full.
    ClassicMenuTest() { engine::AudioListener::volume = 1.0f; }

    // Builds the menu without running a frame, so a test can still change the store or a field
    // before the controller starts. The canvas begins disabled to show whether the start enables
    // it.
    MenuController& Build() {
        GameObject& camera = world.Create("Main Camera");
        animator = camera.AddComponent<engine::Animator>();
        camera.AddComponent<classic::Menu>();
        GameObject& root = world.Create("Canvas");
        canvas = root.AddComponent<engine::Canvas>();
        canvas->SetEnabled(false);
        controller = root.AddComponent<MenuController>();
        controller->mainMenu = &world.Create("MainMenu", &root);
        controller->garajMenu = &world.Create("Garaj", &root);
        controller->levelMenu = &world.Create("LevelMenu", &root);
        // The four delays differ, so a panel shown with another panel's delay would fail the
        // timing checks.
        controller->menuOpenTime = 0.5f;
        controller->menuReturnTime = 0.8f;
        controller->garajOpenTime = 1.0f;
        controller->levelOpenTime = 1.5f;
        controller->ses = &world.Create("ses", &root);
        // The two icons are found below `ses`. Their starting flags match the full volume set by
        // the fixture.
        open = &world.Create("open", controller->ses);
        closed = &world.Create("close", controller->ses);
        closed->SetActive(false);
        controller->firstScreen = &world.Create("FirstScreen", &root);
        controller->firstScreen->SetActive(false);
        return *controller;
    }

    TestWorld world;
    engine::Animator* animator = nullptr;
    engine::Canvas* canvas = nullptr;
    MenuController* controller = nullptr;
    GameObject* open = nullptr;
    GameObject* closed = nullptr;
};

TEST_F(ClassicMenuTest, PanelsShowAfterTheirDelayWithOnlyTheirAnimatorBoolSet) {
    MenuController& menu = Build();
    world.Frame();
    EXPECT_TRUE(animator->GetBool("IsMainMenuOpen"));
    // Even the first panel waits: it is hidden in the first frame and visible after its 0.5 s have
    // passed.
    EXPECT_FALSE(menu.mainMenu->activeSelf());
    world.RunSeconds(0.55f);
    EXPECT_TRUE(menu.mainMenu->activeSelf());

    // Member pointers let one loop run the four requests: the method to call, the animator flag it
    // should leave set, the panel it should show and the delay before that.
    struct Case {
        void (MenuController::*open)();
        const char* boolName;
        GameObject* MenuController::*panel;
        float delay;
    };
    for (const Case& c :
         {Case{&MenuController::OpenGarajMenu, "IsGarajOpen", &MenuController::garajMenu, 1.0f},
          Case{&MenuController::OpenLevelMenu, "IsLevelOpen", &MenuController::levelMenu, 1.5f},
          Case{&MenuController::ReturnMainMenu, "IsMainMenuOpen", &MenuController::mainMenu, 0.8f},
          Case{&MenuController::ReturnMainMenuDirectly, "IsMainMenuOpen", &MenuController::mainMenu,
               0.01f}}) {
        (menu.*c.open)();
        for (GameObject* panel : menu.Menus) EXPECT_FALSE(panel->activeSelf()) << c.boolName;
        // The flags exclude one another, so opening a panel has to clear the one set before it.
        for (const char* name : {"IsGarajOpen", "IsLevelOpen", "IsMainMenuOpen"}) {
            EXPECT_EQ(animator->GetBool(name), std::string(name) == c.boolName) << name;
        }
        // Checks 5 ms before the delay and 25 ms after it. For the 1.0 s garage that means 0.995 s
        // and 1.025 s; for the direct return it means 0.005 s and 0.035 s.
        world.RunSeconds(c.delay - 0.005f);
        EXPECT_FALSE((menu.*c.panel)->activeSelf()) << c.boolName << " shown early";
        world.RunSeconds(0.03f);
        EXPECT_TRUE((menu.*c.panel)->activeSelf()) << c.boolName;
    }
}

TEST_F(ClassicMenuTest, TwoRequestsInsideOneDelayBothShowTheLaterPanel) {
    MenuController& menu = Build();
    world.RunSeconds(1.0f);
    menu.OpenLevelMenu();
    menu.OpenGarajMenu();  // within the level panel's 1.5 s
    // After 1.6 s both the garage's 1.0 s and the level panel's 1.5 s have run out. The earlier
    // request must not bring its own panel back when its delay ends.
    world.RunSeconds(1.6f);
    EXPECT_TRUE(menu.garajMenu->activeSelf());
    EXPECT_FALSE(menu.levelMenu->activeSelf());
    EXPECT_TRUE(animator->GetBool("IsGarajOpen"));
}

TEST_F(ClassicMenuTest, FirstStartShowsTheFirstRunScreenAndTheNextEnablesTheCanvas) {
    Build();
    world.Frame();
    EXPECT_TRUE(controller->firstScreen->activeSelf());
    EXPECT_FALSE(canvas->enabled());
    // The flag is cleared during this first start, and that is what makes the next start skip the
    // screen.
    EXPECT_FALSE(Database::Instance().first);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    // Default Mute (true) leaves the sound as it is.
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);

    // The closer sits on the first-run screen itself: `Close` hides its own object and hands over
    // to the canvas.
    auto* closer = controller->firstScreen->AddComponent<classic::FirstScreenController>();
    closer->mainCanvas = canvas;
    closer->Close();
    EXPECT_FALSE(controller->firstScreen->activeSelf());
    EXPECT_TRUE(canvas->enabled());

    // The second start of the menu on that store.
    engine::SceneManager::CreateScene("Again");
    // Changed between the two starts in the same store, so the second start has something other
    // than the defaults to apply.
    Database::Instance().Mute = false;
    Database::Instance().QualityLevel = 4;
    // Moves the engine away from the stored level, so the 4 found later can just come from the
    // store.
    engine::QualitySettings::SetQualityLevel(0);
    Build();
    world.Frame();
    EXPECT_FALSE(controller->firstScreen->activeSelf());
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(engine::AudioListener::volume, 0.0f) << "a stored Mute false toggles the sound once";
    EXPECT_TRUE(world.Logged("4"));
}

TEST_F(ClassicMenuTest, SoundToggleMutesAnyVolumeAndComesBackAtFull) {
    MenuController& menu = Build();
    world.Frame();
    // Half volume shows the rule: any sound above zero is muted, and the way back leads to 1.0 and
    // not to the earlier 0.5.
    engine::AudioListener::volume = 0.5f;
    menu.ToogleMute();
    EXPECT_EQ(engine::AudioListener::volume, 0.0f);
    EXPECT_FALSE(open->activeSelf());
    EXPECT_TRUE(closed->activeSelf());

    // The options panel's toggle shares the same rule.
    auto* options = world.Make<classic::OptionsMenuController>("Options");
    // Shares the menu's icons, so both toggles act on one pair of objects and one volume.
    options->ses = menu.ses;
    options->ToogleMute();
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(Database::Instance().Mute) << "the toggle is not stored";
}

TEST(ClassicOptions, SubPanelsPairUpAndPauseHoldsTime) {
    TestWorld world;
    auto* options = world.Make<classic::OptionsMenuController>("Options");
    options->graphics = &world.Create("graphics");
    options->languages = &world.Create("languages");
    options->general = &world.Create("general");
    options->driving = &world.Create("driving");
    options->OpenLanguages();
    EXPECT_FALSE(options->graphics->activeSelf());
    EXPECT_TRUE(options->languages->activeSelf());
    options->OpenGraphics();
    EXPECT_TRUE(options->graphics->activeSelf());
    EXPECT_FALSE(options->languages->activeSelf());
    options->OpenDriving();
    EXPECT_TRUE(options->driving->activeSelf());
    EXPECT_FALSE(options->general->activeSelf());
    options->OpenGeneral();
    EXPECT_FALSE(options->driving->activeSelf());
    EXPECT_TRUE(options->general->activeSelf());

    // Uses the lowest level, 0, which must be stored and applied like any other and not taken for
    // "unset".
    options->SetQuality(0);
    EXPECT_EQ(Database::Instance().QualityLevel, 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    options->Pause();
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // Resuming restores a time scale of 1. It also matters for later tests, because the scale is
    // static and at 0 game time would stand still.
    options->Resume();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST(ClassicSplash, LoadsBuildIndexOneAfterFourSeconds) {
    TestWorld world;
    // Empties the build list first, so that "Zero" and "One" really get the indices 0 and 1.
    engine::SceneManager::ClearBuild();
    engine::SceneManager::AddToBuild("Zero", [](engine::Scene&) {});
    engine::SceneManager::AddToBuild("One", [](engine::Scene&) {});
    world.Make<classic::Splashscene>("Splash");
    // Still inside the four seconds; the next step reaches 4.1 s, by which time the scene at index
    // 1 must be active.
    world.RunSeconds(3.9f);
    EXPECT_NE(engine::SceneManager::GetActiveScene()->name(), "One");
    world.RunSeconds(0.2f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "One");
}

}  // namespace
