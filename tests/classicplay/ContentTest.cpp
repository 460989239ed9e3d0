// The classic scenes as the build order holds them: every ordered level driven to its win, and the screens'
// controls reachable by a finger's tap.
#include <gtest/gtest.h>

#include <string>

#include "classic/data/Database.h"
#include "classic/data/GameConfigs.h"
#include "classic/play/FirstScreenController.h"
#include "classic/play/LevelLock.h"
#include "classic/play/MenuController.h"
#include "classic/play/RewardedForRealParking.h"
#include "classic/play/ShowChance.h"
#include "classic/play/Slider_variation.h"
#include "classic/play/StartPointScript.h"
#include "content/Content.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "sdk/vehicle/Autopilot.h"
#include "sdk/vehicle/CarController.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "services/RewardedVideoEvents.h"
#include "tests/support/TestWorld.h"

using classic::GameConfigs;
using classic::StartPointScript;
using testing_support::TestWorld;

namespace {

class ClassicContent : public ::testing::Test {
protected:
    ClassicContent() { content::RegisterScenes(); }

    StartPointScript* OpenLevel(const std::string& id) {
        // The scene learns its level from this preference, so it has to be set before the load.
        // The returned pointer belongs to the loaded scene and must not be used after the next
        // OpenLevel; it is null if the scene has no such component.
        engine::PlayerPrefs::SetString("LoadingLevel", id);
        engine::SceneManager::LoadSceneNow("1-ASIL BOLUM");
        world.Frame();
        return engine::FindObjectOfType<StartPointScript>();
    }
    // Drives the player's car to the object as the play script's drive-to does; true when it arrived.
    bool DriveTo(engine::GameObject* target) {
        sdk::CarController* car = sdk::VehicleSettings::PlayerVehicle();
        // Without a car or a target nothing is driven and the answer is the same as for a drive
        // that did not arrive.
        if (!car || !target) return false;
        auto* pilot = car->GetComponent<sdk::Autopilot>();
        // A pilot from an earlier drive is reused, so a car visiting several stops carries one
        // Autopilot that Begin sends off again.
        if (!pilot) pilot = car->gameObject()->AddComponent<sdk::Autopilot>();
        pilot->Begin(target->transform()->position());
        // Up to 60 * 40 = 2400 frames for one drive. A car that gets stuck ends the loop
        // unfinished, and the outcome below is then not Arrived.
        for (int frame = 0; frame < 60 * 40 && !pilot->finished(); ++frame) world.Frame();
        return pilot->outcome() == sdk::Autopilot::Outcome::Arrived;
    }
    // A finger's tap at the centre of the object's screen rectangle: the object whose click handler took it.
    static engine::GameObject* TapOn(const engine::GameObject* object) {
        // This really clicks, so the scene may change through it. Tests that only want to know
        // what lies on top use RaycastAll instead.
        const engine::Rect rect = engine::RectTransform::ScreenRectOf(object);
        return engine::EventSystem::ClickAt(rect.center().x, rect.center().y);
    }

    TestWorld world;
};

TEST_F(ClassicContent, EveryOrderedLevelIsWonByHaltingAtItsStopsInOrder) {
    // The ordered levels are the first 70 entries of the table, so reordering it changes what this
    // loop covers.
    for (int index = 0; index < 70; ++index) {
        const std::string id = GameConfigs::Levels[static_cast<std::size_t>(index)];
        StartPointScript* run = OpenLevel(id);
        ASSERT_NE(run, nullptr) << id;
        // Makes sure that the level asked for was the one opened; otherwise a win on another level
        // would count for this id.
        ASSERT_TRUE(engine::GameObject::Find("Levels/" + id)) << id;
        world.RunSeconds(1.5f);
        for (std::size_t stop = 0; stop < run->busStops.size(); ++stop) {
            // Checked before each drive: the index must have moved on by exactly one since the
            // last halt, so a stop that did not register ends the test here and not as a puzzling
            // missing win.
            ASSERT_EQ(run->busStopIndex, static_cast<int>(stop)) << id;
            engine::GameObject* area = run->busStops[stop]->transform()->Find("Area")->gameObject();
            EXPECT_TRUE(DriveTo(area)) << id << " stop " << stop + 1;
            // The car stands for a second so that the halt can register before the index is read
            // again.
            world.RunSeconds(1.0f);
        }
        EXPECT_TRUE(run->won) << id;
        EXPECT_FALSE(run->failed) << id;
    }
}

TEST_F(ClassicContent, EveryVehicleHaltsAtTheStopsOfEachRoadShape) {
    for (int bus = 0; bus < static_cast<int>(GameConfigs::Busses.size()); ++bus) {
        // The ids lie twelve apart, one from each road shape. Every vehicle drives all five, which
        // keeps the run far shorter than all vehicles on all levels.
        for (const char* id : {"5", "17", "29", "41", "53"}) {
            // Set before OpenLevel, so that the scene is built with this vehicle.
            classic::Database::Instance().CurrentBus = bus;
            StartPointScript* run = OpenLevel(id);
            world.RunSeconds(1.5f);
            for (std::size_t stop = 0; stop < run->busStops.size(); ++stop) {
                // The result is ignored on purpose: what matters is whether the halts register,
                // and the win after the last stop shows that.
                DriveTo(run->busStops[stop]->transform()->Find("Area")->gameObject());
                world.RunSeconds(1.0f);
            }
            EXPECT_TRUE(run->won) << GameConfigs::Busses[static_cast<std::size_t>(bus)] << " on " << id;
        }
    }
}

TEST_F(ClassicContent, AFreeMapIsDrivenFromStopToStopInAnyOrder) {
    StartPointScript* run = OpenLevel("FunMap1");
    world.RunSeconds(1.5f);
    for (int visit = 0; visit < 8; ++visit) {
        // On a free map the level itself names the next stop, so it is read anew for each visit
        // instead of counted up.
        const int target = run->busStopIndex;
        DriveTo(run->busStops[static_cast<std::size_t>(target)]->transform()->Find("Area")->gameObject());
        world.RunSeconds(1.0f);
        // The next target must differ from the stop just served; otherwise the car would already
        // stand at its goal.
        EXPECT_NE(run->busStopIndex, target) << "visit " << visit;
        ASSERT_FALSE(run->failed) << "visit " << visit;
    }
    // Each of the 8 visits earns 150, so 1200 in all; a halt counted twice or missed shows up
    // here.
    EXPECT_EQ(run->gain, 8 * 150);
}

TEST_F(ClassicContent, TheSelectorShowsOneLevelAndItsGround) {
    OpenLevel("FunMap2");
    int shown = 0;
    // Goes through the whole table, since a second level left standing beside the chosen one would
    // be seen only by looking for all of them.
    for (const std::string& id : GameConfigs::Levels)
        if (engine::GameObject::Find("Levels/" + id)) ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_NE(engine::GameObject::FindWithTag("mekan"), nullptr);
    EXPECT_TRUE(engine::FindObjectOfType<StartPointScript>()->isFreeMap);
}

TEST_F(ClassicContent, ResultScreensAndThePauseTakeATapAndCoverWhatLiesBelow) {
    StartPointScript* run = OpenLevel("1");
    world.RunSeconds(1.5f);
    engine::GameObject* pause = engine::GameObject::Find("HUD/PauseButton");
    // This tap also opens the pause window, whose buttons are looked up next.
    ASSERT_EQ(TapOn(pause), pause);
    engine::GameObject* menu = engine::GameObject::Find("Overlay/PausePanel/Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(TapOn(pause), pause);  // the pause window leaves the button free
    engine::GameObject* resume = engine::GameObject::Find("Overlay/PausePanel/Resume");
    EXPECT_EQ(TapOn(resume), resume);

    // Called directly, so the screens can be tested without driving into a failure.
    run->Lose();
    for (const char* path : {"ResultCanvas/loseScreen/Continue", "ResultCanvas/loseScreen/Skip",
                             "ResultCanvas/loseScreen/Restart", "ResultCanvas/loseScreen/Menu"}) {
        engine::GameObject* button = engine::GameObject::Find(path);
        ASSERT_NE(button, nullptr) << path;
        // Looks without tapping: a tap on Restart or Menu would leave the very screen whose other
        // buttons are still to be checked. Taking front() relies on at least one hit at the
        // button's centre.
        EXPECT_EQ(engine::EventSystem::RaycastAll(engine::RectTransform::ScreenRectOf(button).center())
                      .front()
                      .gameObject,
                  button)
            << path;
    }
    EXPECT_NE(TapOn(pause), pause);  // covered by the lose screen
    engine::GameObject* skip = engine::GameObject::Find("ResultCanvas/loseScreen/Skip");
    // Skipping turns the lost level into a won one and brings up the win screen that the rest of
    // the test needs.
    EXPECT_EQ(TapOn(skip), skip);
    EXPECT_TRUE(run->won);

    engine::GameObject* next = engine::GameObject::Find("ResultCanvas/winScreen/Next");
    EXPECT_NE(TapOn(pause), pause);  // covered by the win screen
    EXPECT_TRUE(engine::GameObject::Find("ResultCanvas/winScreen"));
    for (const char* path : {"ResultCanvas/winScreen/Restart", "ResultCanvas/winScreen/Menu",
                             "ResultCanvas/winScreen/DoubleReward"}) {
        engine::GameObject* button = engine::GameObject::Find(path);
        EXPECT_EQ(engine::EventSystem::RaycastAll(engine::RectTransform::ScreenRectOf(button).center())
                      .front()
                      .gameObject,
                  button)
            << path;
    }
    // Tapped last, because the win screen must still be up for the checks above.
    EXPECT_EQ(TapOn(next), next);
}

TEST_F(ClassicContent, TheResultScreensOfferVideosByChanceWithTheirNoticesBoundToTheHooks) {
    StartPointScript* run = OpenLevel("1");
    world.RunSeconds(1.5f);
    // True only if the button itself is the topmost element. A button that is missing or covered
    // gives false, and no click takes place.
    const auto onTop = [](const char* path) {
        engine::GameObject* button = engine::GameObject::Find(path);
        if (!button) return false;
        const auto hits =
            engine::EventSystem::RaycastAll(engine::RectTransform::ScreenRectOf(button).center());
        return !hits.empty() && hits.front().gameObject == button;
    };
    // Describes one video offer: the path of the object that draws the chance, the name of the
    // button below it, and the component whose hooks must receive the video's notices.
    struct Offer {
        const char* chance;
        const char* button;
        const char* hooks;
    };
    // The lose screen has to come first, since SkipLevel in the second round moves on from it to
    // the win screen.
    for (const Offer& offer :
         {Offer{"ResultCanvas/loseScreen/VideoContinueChance", "VideoContinue", "RewardedForSkipLevel"},
          Offer{"ResultCanvas/winScreen/VideoRewardChance", "VideoReward", "RewardedForRealParking"}}) {
        SCOPED_TRACE(offer.button);
        if (std::string(offer.hooks) == "RewardedForSkipLevel")
            run->Lose();
        else
            run->SkipLevel();
        engine::GameObject* chance = engine::GameObject::Find(offer.chance);
        ASSERT_NE(chance, nullptr);
        EXPECT_FLOAT_EQ(chance->GetComponent<classic::ShowChance>()->chancePercent, 75.0f);
        // Looked up through its parent because the draw may have left the button inactive.
        engine::GameObject* button = chance->transform()->Find(offer.button)->gameObject();
        button->SetActive(true);  // whatever the draw was
        EXPECT_TRUE(onTop((std::string(offer.chance) + "/" + offer.button).c_str()));
        EXPECT_TRUE(button->GetComponent<engine::Button>()->onClick.BindsTo("RewardedVideoEvents", "Show"));
        auto* video = button->GetComponent<RewardedVideoEvents>();
        ASSERT_NE(video, nullptr);
        const std::pair<const engine::UIEvent*, const char*> notices[] = {
            {&video->OnAdLoaded, "e1"},
            {&video->OnAdFailedToLoad, "e2"},
            {&video->OnAdOpening, "e3"},
            {&video->OnAdStarted, "e4"},
            {&video->OnAdRewarded, "e5"},
            {&video->OnAdClosed, "e6"},
            {&video->OnAdLeavingApplication, "e7"}};
        // Only the binding is compared and no notice is raised, so two swapped hooks, say e5 and
        // e6, are found without a video being shown or a reward paid.
        for (const auto& [notice, hook] : notices) EXPECT_TRUE(notice->BindsTo(offer.hooks, hook)) << hook;
    }
    auto* paid = engine::FindObjectOfType<classic::RewardedForRealParking>();
    EXPECT_EQ(paid->reward, 500);
    EXPECT_EQ(paid->rewardPearl, 2);

    // The store pages and the exit.
    EXPECT_TRUE(onTop("ResultCanvas/winScreen/RateUs"));
    EXPECT_TRUE(engine::GameObject::Find("ResultCanvas/winScreen/RateUs")
                    ->GetComponent<engine::Button>()
                    ->onClick.BindsTo("ApplicationKit", "OpenURL"));
    engine::GameObject* pauseButton = engine::GameObject::Find("HUD/PauseButton");
    // The win screen covers the pause button, so its canvas is switched off to get at the pause
    // window in the same scene.
    engine::GameObject::Find("ResultCanvas")->SetActive(false);
    // Fatal, because this tap opens the pause window that holds the two buttons checked next.
    ASSERT_EQ(TapOn(pauseButton), pauseButton);
    // The bindings are compared but not invoked; calling them would open a page or end the
    // application.
    for (const auto& [path, method] : {std::pair{"Overlay/PausePanel/MoreGames", "OpenURL"},
                                       std::pair{"Overlay/PausePanel/Quit", "ExitApplication"}}) {
        EXPECT_TRUE(onTop(path)) << path;
        EXPECT_TRUE(engine::GameObject::Find(path)->GetComponent<engine::Button>()->onClick.BindsTo(
            "ApplicationKit", method))
            << path;
    }
}

TEST_F(ClassicContent, TheLevelGridsBarShowsWhereTheLevelPlayedLastLies) {
    // Must be stored before the menu is loaded, since the bar is to reflect the level played last.
    engine::PlayerPrefs::SetString("LoadingLevel", "26");
    engine::SceneManager::LoadSceneNow("0-MENU");
    world.Frame();
    engine::FindObjectOfType<classic::FirstScreenController>()->Close();
    engine::FindObjectOfType<classic::MenuController>()->OpenLevelMenu();
    world.RunSeconds(1.0f);
    engine::GameObject* bar = engine::GameObject::Find("MenuCanvas/LevelMenu/LevelScrollbar");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetComponent<classic::Slider_variation>(), nullptr);
    // Level 26 puts the bar exactly in the middle. A change in the number or grouping of the
    // levels in the grid is likely to move this value.
    EXPECT_FLOAT_EQ(bar->GetComponent<engine::Scrollbar>()->value(), 0.5f);
}

TEST_F(ClassicContent, TheHudsPedalsDriveTheCarAndItsGearButtonChoosesReverse) {
    OpenLevel("3");
    world.RunSeconds(1.5f);
    // Covers the whole HUD before any pedal is pressed. The holds below press at the same centres,
    // so a covered pedal is reported here by its path and not as a car that fails to move.
    for (const char* path : {"HUD/LeftBtn", "HUD/RightBtn", "HUD/raceBtn", "HUD/reverseBtn",
                             "HUD/HandbrakeBtn", "HUD/GearBtn", "HUD/Korna", "HUD/PauseButton"}) {
        engine::GameObject* control = engine::GameObject::Find(path);
        ASSERT_NE(control, nullptr) << path;
        const std::vector<engine::RaycastResult> hits =
            engine::EventSystem::RaycastAll(engine::RectTransform::ScreenRectOf(control).center());
        ASSERT_FALSE(hits.empty()) << path;
        EXPECT_EQ(hits.front().gameObject, control) << path;
    }
    sdk::CarController* car = sdk::VehicleSettings::PlayerVehicle();
    ASSERT_NE(car, nullptr);
    // Presses at the control's centre, lets time pass and releases at the same point. The extra
    // frame lets the release take effect before the next control is pressed.
    auto hold = [&](const char* path, float seconds) {
        const engine::Vector2 at =
            engine::RectTransform::ScreenRectOf(engine::GameObject::Find(path)).center();
        engine::Input::PointerDown(at.x, at.y);
        world.RunSeconds(seconds);
        engine::Input::PointerUp(at.x, at.y);
        world.Frame();
    };
    // The car starts out facing along z, so driving forward raises z and reversing lowers it.
    const float start = car->transform()->position().z;
    hold("HUD/raceBtn", 1.0f);
    const float ahead = car->transform()->position().z;
    EXPECT_GT(ahead, start + 0.5f);
    // Held for 1.5 s, which brakes the car but must leave the direction at 1; reverse is chosen by
    // the gear button alone.
    hold("HUD/reverseBtn", 1.5f);
    EXPECT_EQ(car->direction, 1) << "the brake pedal of a semi-automatic gearbox never reverses";

    engine::GameObject* gear = engine::GameObject::Find("HUD/GearBtn");
    EXPECT_EQ(TapOn(gear), gear);
    world.RunSeconds(0.5f);
    EXPECT_EQ(car->direction, -1);
    EXPECT_TRUE(engine::GameObject::Find("HUD/GearBtn/R"));
    hold("HUD/raceBtn", 1.0f);
    // The value in ahead dates from before the braking, during which the car may have rolled on.
    // Ending 0.3 below it means that reversing made up for that stretch as well.
    EXPECT_LT(car->transform()->position().z, ahead - 0.3f);
}

TEST_F(ClassicContent, EveryLevelButtonOfTheMenuTakesItsOwnTap) {
    engine::SceneManager::LoadSceneNow("0-MENU");
    world.Frame();
    // Has to be closed first, as the welcome covers the menu and would take the taps.
    engine::FindObjectOfType<classic::FirstScreenController>()->Close();  // the first run's welcome
    engine::FindObjectOfType<classic::MenuController>()->OpenLevelMenu();
    world.RunSeconds(1.0f);
    int unlocked = 0;
    for (classic::LevelLock* lock : engine::FindObjectsOfType<classic::LevelLock>()) {
        engine::GameObject* button = lock->gameObject();
        // A part lying on the button, such as its label, may be the topmost element, so the hit
        // only has to belong to the button's subtree. No tap is made, because one on an open level
        // would leave the menu.
        EXPECT_EQ(engine::EventSystem::RaycastAll(engine::RectTransform::ScreenRectOf(button).center())
                      .front()
                      .gameObject->transform()
                      ->IsChildOf(button->transform()),
                  true)
            << lock->level;
        unlocked += lock->locked ? 0 : 1;
    }
    EXPECT_EQ(unlocked, 1);  // "FunMap1", open from the start
    engine::GameObject* funMap = engine::GameObject::Find("MenuCanvas/LevelMenu/freemode/FunMap1");
    // Tapped only now that all the buttons have been checked, because it starts the level.
    EXPECT_EQ(TapOn(funMap), funMap);
    // The change of scene takes effect with a frame, so the active scene is read after it.
    world.Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "LoadingScene");
}

}  // namespace
