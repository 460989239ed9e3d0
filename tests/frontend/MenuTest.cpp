// The menu's start, its level list, the mode choice and the delayed loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "common/Keys.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MenuManager.h"
#include "sdk/ads/AdsSimulator.h"
#include "sdk/tween/TweenAnimation.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "services/AdsManager.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using engine::PlayerPrefs;
using frontend::MenuManager;

std::string LevelButton(int number) {
    return "MenuCanvas/Menu/LevelPanel/levelBtns/" + std::to_string(number);
}

// What a level button shows: 'o' open (neither mark), 'c' completed, 'l' locked; and whether it takes a tap.
struct ButtonState {
    char look;
    bool interactable;
};

// Relies on the order of the button's children: the first is the lock mark, the second the
// completed mark. If both were active the button would count as completed. A missing button throws
// in Object.
ButtonState StateOf(int number) {
    engine::GameObject& button = FrontendTest::Object(LevelButton(number));
    const bool locked = button.transform()->GetChild(0)->gameObject()->activeSelf();
    const bool completed = button.transform()->GetChild(1)->gameObject()->activeSelf();
    const char look = completed ? 'c' : locked ? 'l' : 'o';
    return {look, button.GetComponent<engine::Button>()->interactable};
}

// False as well when the button has no animation component or its tween was never made, so a true
// result means that the highlight is really running.
bool Highlighted(int number) {
    auto* tween = FrontendTest::Object(LevelButton(number)).GetComponent<sdk::TweenAnimation>();
    return tween && tween->tween() && tween->tween()->IsPlaying();
}

// Nothing is stored beforehand, so what is found afterwards was written by the menu's start: the
// first car owned, the difficulty at 2, the controls on buttons and the first level open.
TEST_F(FrontendTest, AnEmptyStoreStartsTheMenuAsAFirstRun) {
    RegisterScenes();
    // Set away from full volume so that the 1.0 checked below shows that the menu's start sets it.
    engine::AudioListener::volume = 0.4f;
    MenuManager* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);

    EXPECT_EQ(PlayerPrefs::GetInt(Keys::BoughtCar(1)), 1);
    EXPECT_EQ(menu->carNumber, 0);
    EXPECT_TRUE(Active("Turntable/Car1"));
    EXPECT_FALSE(Active("Turntable/Car2"));
    EXPECT_TRUE(Object("selectBtn").activeSelf());
    EXPECT_FALSE(Object("buyBtn").activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::first_session), 1);
    EXPECT_EQ(PlayerPrefs::GetString(Keys::controls), "buttons");
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::FirstTime), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::DIFFICULTYLevel), 2);
    EXPECT_TRUE(Active("DifficulityPanel"));
    EXPECT_TRUE(Object("highDIFFICULTYSelection1").activeSelf());
    EXPECT_TRUE(Object("highDIFFICULTYSelection").activeSelf());
    EXPECT_FALSE(Object("lowDIFFICULTYSelection1").activeSelf());
    EXPECT_TRUE(Object("ArrowSelection").activeSelf());
    EXPECT_FALSE(Object("SteeringSelection").activeSelf());
    EXPECT_EQ(sdk::VehicleSettings::Instance().mobileController, sdk::MobileController::TouchScreen);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::Controller, -1), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Object("lowSelection").activeSelf());
    EXPECT_EQ(menu->scoreText->text, "0");

    EXPECT_EQ(StateOf(1).look, 'o');
    EXPECT_TRUE(StateOf(1).interactable);
    EXPECT_TRUE(Highlighted(1));
    EXPECT_EQ(StateOf(2).look, 'l');
    EXPECT_FALSE(StateOf(2).interactable);
}

// The stored FirstTime of 1 keeps the difficulty panel closed. FromGamePlay is used up by the
// visit: it goes in as 1 and comes out as 0.
TEST_F(FrontendTest, ASecondVisitShowsTheStoredDifficultyWithoutThePanel) {
    RegisterScenes();
    // Must come before OpenMenu, because the difficulty event is sent during the menu's start and
    // needs the services running.
    StartServices();
    PlayerPrefs::SetInt(Keys::FirstTime, 1);
    PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, 1);
    PlayerPrefs::SetInt(Keys::FromGamePlay, 1);
    OpenMenu();
    EXPECT_FALSE(Active("DifficulityPanel"));
    EXPECT_TRUE(Object("mediumDIFFICULTYSelection").activeSelf());
    EXPECT_FALSE(Object("highDIFFICULTYSelection").activeSelf());
    EXPECT_TRUE(EventSent("Diff_1"));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::FromGamePlay), 0);
}

// The stored number counts the levels already beaten: 4 marks buttons 1 to 4 completed, opens 5
// and locks the rest. The list has 29 buttons, so 29 and 500 both leave button 29 open, and -3 is
// treated like 0.
TEST_F(FrontendTest, TheLevelListOpensTheButtonsUpToTheHighestOpenLevel) {
    struct Case {
        int stored;
        int highlighted;  // the open button that is neither completed nor locked
    };
    for (const Case c : {Case{0, 1}, Case{4, 5}, Case{28, 29}, Case{29, 29}, Case{500, 29}, Case{-3, 1}}) {
        // Each case gets a new world, so that the store and the menu of the case before do not
        // reach into it.
        testing_support::TestWorld fresh;
        RegisterScenes();
        PlayerPrefs::SetInt(Keys::unlocked_levels, c.stored);
        OpenMenu();
        for (int number = 1; number <= 29; ++number) {
            const ButtonState state = StateOf(number);
            const char expected = number < c.highlighted ? 'c' : number == c.highlighted ? 'o' : 'l';
            EXPECT_EQ(state.look, expected) << "stored " << c.stored << ", button " << number;
            // Completed levels stay tappable along with the open one, so they can be played again.
            EXPECT_EQ(state.interactable, number <= c.highlighted)
                << "stored " << c.stored << ", button " << number;
        }
        EXPECT_TRUE(Highlighted(c.highlighted)) << "stored " << c.stored;
    }
}

// The mode is chosen first and the level after it. The tap itself shows the loading panel and
// sends the event; the selected level is stored only when the two seconds are over.
TEST_F(FrontendTest, ALevelPickedFromTheListLoadsTheParkingSceneTwoSecondsLater) {
    RegisterScenes();
    StartServices();
    MenuManager* menu = OpenMenu();
    ASSERT_TRUE(Click("SimpleParkingButton"));
    EXPECT_EQ(PlayerPrefs::GetString(Keys::SelectedMode), "simpleParking");
    EXPECT_TRUE(EventSent("selected_mode_simpleParking"));
    EXPECT_TRUE(world.Logged("selected_mode_simpleParking"));
    EXPECT_TRUE(Active("LevelPanel"));

    ASSERT_TRUE(Click(LevelButton(1)));
    EXPECT_TRUE(EventSent("lvl_1_click"));
    EXPECT_TRUE(Active("loadingPanel"));
    EXPECT_EQ(menu->temp, 1);
    // Just short of the delay: neither the store nor the scene may have changed yet. The 0.2 s
    // below take the total to 2.1 s, past it.
    world.RunSeconds(1.9f);
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::selected_level));
    EXPECT_EQ(ActiveScene(), "Menu");

    world.RunSeconds(0.2f);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::selected_level), 1);
    // The bar is awaited before the scene change, because the check looks the bar up by name in
    // every frame and Object throws when it is gone.
    ASSERT_TRUE(RunUntil(
        [] { return Object("loadingBar").GetComponent<engine::Image>()->fillAmount() >= 1.0f; }, 1.0f))
        << "the bar fills with the load's progress";
    EXPECT_TRUE(RunUntilScene("Gameplay_Factory", 2.0f));
}

// The level played is the stored count plus one, held at 29: 4 plays 5, 28 plays 29, and 29 plays
// 29 again.
TEST_F(FrontendTest, ThePlayButtonPlaysTheNextLevelToBeat) {
    // The largest integer (a corrupt store) must not wrap round to the first level.
    for (const auto& [stored, played] :
         {std::pair{4, 5}, std::pair{28, 29}, std::pair{29, 29}, std::pair{INT_MAX, 29}}) {
        testing_support::TestWorld fresh;
        RegisterScenes();
        PlayerPrefs::SetString(Keys::SelectedMode, "simpleParking");
        PlayerPrefs::SetInt(Keys::unlocked_levels, stored);
        OpenMenu();
        MenuManager::instance->PlayLevel();
        world.RunSeconds(2.1f);
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::selected_level), played) << "stored " << stored;
        EXPECT_TRUE(RunUntilScene("Gameplay_Factory", 2.0f));
    }
}

// Covers an empty mode, one that exists but has no scene in this build order, and an unknown name.
// All three must end in the parking scene with the picked level 3.
TEST_F(FrontendTest, AStoredModeThatNamesNoLoadablePlayPlaysSimpleParking) {
    for (const char* mode : {"", "freeMode", "racing"}) {
        testing_support::TestWorld fresh;
        RegisterScenes();
        PlayerPrefs::SetString(Keys::SelectedMode, mode);
        MenuManager* menu = OpenMenu();
        menu->Select_Level(3);
        world.RunSeconds(2.1f);
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::selected_level), 3) << "mode \"" << mode << "\"";
        EXPECT_TRUE(RunUntilScene("Gameplay_Factory", 2.0f)) << "mode \"" << mode << "\"";
    }
}

// The fixture registers no scene for this mode. The choice is still stored and the loading panel
// shown, and the absence comes to light when the delay ends: a message is logged, the panel closes
// and the screen stays in landscape.
TEST_F(FrontendTest, AModeWithoutItsSceneIsReportedAndTheMenuStaysUsable) {
    RegisterScenes();
    MenuManager* menu = OpenMenu();
    ASSERT_TRUE(Click("ParkingJamButton"));
    EXPECT_EQ(PlayerPrefs::GetString(Keys::SelectedMode), "parkingJam");
    EXPECT_TRUE(Active("loadingPanel"));
    world.RunSeconds(2.1f);
    EXPECT_TRUE(world.Logged("The parking-jam mode is not available"));
    EXPECT_FALSE(Active("loadingPanel"));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);

    // Free roam has no delay before its load, so its message is there after a single frame.
    menu->OpenFreeMode();
    world.Frame();
    EXPECT_TRUE(world.Logged("The free-roam mode is not available"));
    EXPECT_FALSE(Active("loadingPanel"));
    EXPECT_EQ(ActiveScene(), "Menu");
}

// The screen turns when the delayed load begins, not at the tap: it is still in landscape after
// 1.9 s and in portrait after 2.1 s.
TEST_F(FrontendTest, ThePuzzleModeLoadsInPortraitOnceItsSceneExists) {
    RegisterScenes();
    AddEmptyScene("ParkingJam");
    AddEmptyScene("FreeMode");
    StartServices();
    OpenMenu();
    ASSERT_TRUE(Click("ParkingJamButton"));
    // This mode has no level list, and its click is reported as level 0.
    EXPECT_TRUE(EventSent("lvl_0_click"));
    world.RunSeconds(1.9f);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    world.RunSeconds(0.2f);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_TRUE(RunUntilScene("ParkingJam", 2.0f));

    // The first half ended outside the menu, so the free-roam half starts from a new world with
    // its own build order.
    testing_support::TestWorld fresh;
    RegisterScenes();
    AddEmptyScene("FreeMode");
    OpenMenu();
    ASSERT_TRUE(Click("FreeModeButton"));
    EXPECT_EQ(PlayerPrefs::GetString(Keys::SelectedMode), "freeMode");
    // One frame is enough, since this mode loads without the two-second delay.
    world.Frame();
    EXPECT_EQ(ActiveScene(), "FreeMode");
}

TEST_F(FrontendTest, ASlowedGameStretchesTheDelayBeforeALevelLoad) {
    RegisterScenes();
    PlayerPrefs::SetString(Keys::SelectedMode, "simpleParking");
    MenuManager* menu = OpenMenu();
    engine::Time::timeScale = 0.1f;
    menu->Select_Level(2);
    world.RunSeconds(19.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::selected_level));
    world.RunSeconds(1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::selected_level), 2);
}

// A static flag remembers that the cutscene has played. The first request swaps the car camera and
// the character for the cutscene's own objects, and its end swaps them back. The logged "Enter"
// serves as the sign that endCutscene has run.
TEST_F(FrontendTest, TheCutscenePlaysOnceAndAgainOnlyAfterALevelWasPickedFromTheList) {
    RegisterScenes();
    StartServices();
    MenuManager* menu = OpenMenu();
    ASSERT_TRUE(Click("CutsceneButton"));
    EXPECT_TRUE(Active("CutsceneTimeLine"));
    EXPECT_TRUE(Active("cutsceneCamera"));
    EXPECT_TRUE(Active("CutsceneSkip"));
    EXPECT_FALSE(Active("Character"));
    EXPECT_FALSE(menu->CarCam->enabled());
    world.RunSeconds(8.5f);  // the timeline hands back at its end
    EXPECT_FALSE(Active("CutsceneTimeLine"));
    EXPECT_TRUE(Active("Character"));
    EXPECT_TRUE(menu->CarCam->enabled());
    EXPECT_TRUE(world.Logged("Enter"));

    // Later requests show an interstitial and skip the cutscene: its loading sequence ends in endCutscene.
    engine::Debug::ClearCapture();
    // The log was cleared before this second tap because the first cutscene had left an "Enter" in
    // it, which would satisfy the checks below at once.
    ASSERT_TRUE(Click("CutsceneButton"));
    EXPECT_FALSE(Active("CutsceneTimeLine"));
    EXPECT_TRUE(Active("AdsManager/loading"));
    // The sequence calls endCutscene at 4 s: nothing is logged after 3.9 s, the line is there
    // after 4.1 s, and by 4.3 s the panel has closed too.
    world.RunSeconds(3.9f);
    EXPECT_FALSE(world.Logged("Enter"));
    world.RunSeconds(0.2f);
    EXPECT_TRUE(world.Logged("Enter"));
    EXPECT_TRUE(Active("AdsManager/loading")) << "without time scaling the panel closes 0.1 s after";
    world.RunSeconds(0.2f);
    EXPECT_FALSE(Active("AdsManager/loading"));

    // PlayLevel keeps the flag, a level from the list clears it.
    menu->PlayLevel();
    EXPECT_TRUE(MenuManager::OnceInMainMenu);
    // Drops the level load that PlayLevel left pending, so that the pick from the list starts
    // without one.
    menu->CancelInvoke();
    menu->Select_Level(1);
    menu->CancelInvoke();
    EXPECT_FALSE(MenuManager::OnceInMainMenu);
}

// The balance is checked as a running total, 500 after the first video and 1500 after the second,
// so a reward paid twice or not at all shows up.
TEST_F(FrontendTest, TheCoinVideosPayFiveHundredAndAThousand) {
    RegisterScenes();
    AdsManager* ads = StartServices();
    ASSERT_NE(ads, nullptr);
    OpenMenu();
    engine::PlayerPrefs::SetInt(Keys::coins, 0);
    struct Case {
        const char* button;
        int paid;
        bool event;
    };
    int coins = 0;
    for (const Case c : {Case{"CoinsVideoButton", 500, true}, Case{"BigCoinsVideoButton", 1000, false}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(RunUntil([ads] { return ads->IsShowBothRADsReady(); }, 5.0f));
        // Remembers how many events came before the tap, so that the event of the first button is
        // not counted for the second.
        const auto before = Events().size();
        ASSERT_TRUE(Click(c.button));
        // Read before any frame has run, so the event has to be sent by the tap itself and not by
        // the reward.
        const auto events = Events();
        EXPECT_EQ(std::count(events.begin() + static_cast<long>(before), events.end(), "rv_coins"),
                  c.event ? 1 : 0);
        world.RunSeconds(sdk::AdsSimulator::videoSeconds + 1.5f);
        coins += c.paid;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Keys::coins), coins);
    }
}

// A refused link leaves the list of opened addresses empty; it is not kept back and opened once
// the connection returns.
TEST_F(FrontendTest, LinksOpenOnlyWhileTheDeviceIsOnline) {
    RegisterScenes();
    MenuManager* menu = OpenMenu();
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    menu->OpenHyperLink("https://example.com/a");
    EXPECT_TRUE(engine::Application::openedUrls.empty());
    engine::Application::internetReachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    menu->OpenHyperLink("https://example.com/a");
    ASSERT_EQ(engine::Application::openedUrls.size(), 1u);
    menu->OnPressPrivacyURL();  // the policy needs no connection check
    EXPECT_EQ(engine::Application::openedUrls.size(), 2u);
}

}  // namespace

namespace {

// The component stands on a bare object, so the panels, texts and cars it normally gets from the
// menu scene are unset, and the build order is empty. Its methods must get by without them.
TEST(MenuWithoutScene, AMenuWithNothingSetInTheSceneDoesNothingRatherThanFail) {
    testing_support::TestWorld world;
    engine::SceneManager::ClearBuild();
    // Nine lies outside the six-car garage, so the start also meets a bad index while there are no
    // cars to show.
    engine::PlayerPrefs::SetInt(Keys::selected_car, 9);
    engine::PlayerPrefs::SetInt(Keys::unlocked_levels, 12);
    auto* menu = world.Make<MenuManager>("MenuManager");
    world.RunFrames(3);
    const char* withoutArgument[] = {"PlayLevel",
                                     "LevelUnlocking",
                                     "startCutscene",
                                     "endCutscene",
                                     "NextCar",
                                     "PreviousCar",
                                     "BuyCar",
                                     "WatchVideoToUnlockCar",
                                     "SelectCar",
                                     "ChangeCarbacktoSelectedCar",
                                     "CreateClickSound",
                                     "RemoveAdsIAP_Success",
                                     "UnlockCarsIAP_Success",
                                     "UnlockLevelsIAP_Success",
                                     "BuyAllIAP_Success",
                                     "OpenunlockAllCars",
                                     "SetHighQuality",
                                     "MusicOff",
                                     "SFXOff",
                                     "FreeCash"};
    // The calls share one menu and run in the listed order, so each also meets what the ones
    // before it left in the store and in the pending calls.
    for (const char* method : withoutArgument) EXPECT_TRUE(menu->CallByName(method)) << method;
    EXPECT_TRUE(menu->CallByName("Select_Level", 4));
    EXPECT_TRUE(menu->CallByName("UpdateDIFFICULTYSelection", 1));
    EXPECT_TRUE(menu->CallByName("SetController", 0));
    // An index far beyond the garage, with no car list to hold it against.
    EXPECT_TRUE(menu->CallByName("EnableCar", 40));
    world.RunSeconds(2.5f);  // the delayed load finds no parking scene in the build order
    EXPECT_TRUE(world.Logged("The simple-parking mode is not available"));
    // No coins were stored at the start of this test, so the balance comes from the calls above.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Keys::coins), 10000);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Keys::unlocked_levels), 12)
        << "no list: the level grant has no count";
}

}  // namespace
