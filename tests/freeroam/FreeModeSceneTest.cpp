// The "FreeMode" scene as content builds it: its cars, givers and objectives, buttons a finger can reach in
// each state of the screen, the countdown with ads removed, and the play script run through the executable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Keys.h"
#include "content/Content.h"
#include "content/freeroam/FreeModeScene.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "freeroam/DistanceCalculator.h"
#include "freeroam/DistanceTracker.h"
#include "freeroam/GameManagerFreeMode.h"
#include "freeroam/MissionCheckPoint.h"
#include "freeroam/ParkingPoint.h"
#include "parking/CarCollisions.h"
#include "parking/CustomCamera.h"
#include "tests/support/CommandRun.h"
#include "tests/support/ExpectInOrder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The build list is cleared first so that scenes registered by an earlier test cannot mix in.
// "Menu" is an empty scene that only gives the name something to load. One frame is run before
// returning, so that the objects have started. The pointer belongs to the loaded scene and is null
// if no controller registered itself.
freeroam::GameManagerFreeMode* LoadFreeMode(TestWorld& world) {
    SceneManager::ClearBuild();
    SceneManager::AddToBuild("FreeMode", content::BuildFreeModeScene);
    SceneManager::AddToBuild("Menu", [](Scene&) {});
    SceneManager::LoadSceneNow("FreeMode");
    world.Frame();
    return freeroam::GameManagerFreeMode::instance.get();
}

GameObject* Find(const std::string& path) {
    // The second argument includes inactive objects, which the tests need in order to switch
    // hidden panels on.
    return SceneManager::FindByNameOrPath(path, true);
}

bool Shown(const std::string& path) {
    // A path that matches nothing counts as not shown, just like a hidden object.
    GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

// Whether a finger's tap at the centre of the button's rectangle reaches that button, and if not, what
// takes it.
std::string TapReaches(const std::string& path) {
    // Returns an empty text when the tap arrives and the reason when it does not, so a test
    // compares with "" and a failure prints what was in the way.
    GameObject* button = Find(path);
    if (!button || !button->activeInHierarchy()) return path + " is not shown";
    const auto hits = EventSystem::RaycastAll(RectTransform::ScreenRectOf(button).center());
    if (hits.empty()) return path + ": nothing under the finger";
    // The front hit may be something inside the button, such as its label. What counts is
    // therefore the object that would handle the click, not the one that was hit.
    GameObject* taker = EventSystem::GetEventHandler<IPointerClickHandler>(hits.front().gameObject);
    return taker == button ? "" : path + ": covered by " + hits.front().gameObject->name;
}

TEST(FreeModeScene, HoldsTheSixGarageCarsMarkedAsThePlayersByTheirBodiesOnly) {
    TestWorld world;
    // Stored before the scene loads; counted from 0, it selects Car5, and the loop below expects
    // only index 4 to be active.
    PlayerPrefs::SetInt(Keys::selected_car, 4);
    auto* manager = LoadFreeMode(world);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->AllCars.size(), 6u);
    auto* panel = Find("distanceCalculatorPanel")->GetComponent<freeroam::DistanceCalculator>();
    for (int i = 0; i < 6; ++i) {
        GameObject* car = manager->AllCars[i];
        EXPECT_EQ(car->name, "Car" + std::to_string(i + 1));
        EXPECT_EQ(car->activeSelf(), i == 4);
        ASSERT_NE(car->GetComponent<parking::CarCollisions>(), nullptr);
        EXPECT_TRUE(car->GetComponent<parking::CarCollisions>()->FreeMode);
        auto* tracker = car->GetComponent<freeroam::DistanceTracker>();
        ASSERT_NE(tracker, nullptr);
        EXPECT_FALSE(tracker->enabled());
        // The cars share one fill image with the distance panel, so a tracker wired to another
        // image would not show there.
        EXPECT_EQ(tracker->distanceImage, panel->fillImage);
        std::vector<std::string> players;
        // Inactive children are searched too, since five of the six cars are switched off. Exactly
        // one collider per car, on "Body", may carry the tag; a second one would count as the
        // player as well.
        for (Collider* collider : car->GetComponentsInChildren<Collider>(true))
            if (collider->gameObject()->CompareTag("Player")) players.push_back(collider->gameObject()->name);
        EXPECT_EQ(players, std::vector<std::string>{"Body"}) << car->name;
        ASSERT_NE(car->GetComponentInChildren<parking::CustomCamera>(true), nullptr);
    }
    EXPECT_TRUE(Shown("Environment"));
    // Givers are numbered from 0, to match MissionNumber, while the checkpoints further down are
    // numbered from 1.
    for (int n = 0; n < 4; ++n) {
        GameObject* giver = Find("Mission/Giver" + std::to_string(n));
        ASSERT_NE(giver, nullptr);
        EXPECT_EQ(giver->GetComponent<freeroam::MissionCheckPoint>()->MissionNumber, n);
        EXPECT_TRUE(Shown("Minimap/Giver" + std::to_string(n) + "Icon"));
    }
    for (int n = 1; n <= 5; ++n) EXPECT_NE(Find("checkpointsObject/Checkpoint" + std::to_string(n)), nullptr);
    // The checkpoints exist from the start, but their parent is hidden, so none of them shows yet.
    EXPECT_FALSE(Shown("checkpointsObject"));
    EXPECT_EQ(Find("parkingObject/ParkingPoint")->GetComponent<freeroam::ParkingPoint>()->fillSpeed, 25.0f);
    EXPECT_FALSE(Shown("mobilePanel"));
    EXPECT_EQ(content::FreeModeCrossings().size(), 25u);
    EXPECT_NE(Find("Environment/Crossings/CrossingC3"), nullptr);
}

TEST(FreeModeScene, EveryButtonIsWithinAFingersReachInTheScreenItBelongsTo) {
    TestWorld world;
    LoadFreeMode(world);
    EXPECT_EQ(TapReaches("PauseBtn"), "");
    // The phone over the view.
    Find("mobilePanel")->SetActive(true);
    for (const char* path : {"AcceptBtn", "DeclineBtn", "PauseBtn"}) EXPECT_EQ(TapReaches(path), "");
    // The reward screen covers the driving view; its own buttons are on top.
    Find("completePanel2")->SetActive(true);
    EXPECT_NE(TapReaches("PauseBtn"), "");
    // The phone is still active here, so its button is covered, not hidden.
    EXPECT_NE(TapReaches("AcceptBtn"), "");
    for (const char* path : {"ClaimRewardBtn1", "ClaimRewardBtn2", "ClaimRewardBtn3", "ClaimRewardBtn4",
                             "ClaimRewardBtn5", "DoubleRewardBtn"})
        EXPECT_EQ(TapReaches(path), "");
    // These three start hidden, so they are all shown first and only then tapped, with one another
    // in place.
    for (const char* path : {"noThanksBtn", "nextBtn", "homeBtn"}) Find(path)->SetActive(true);
    for (const char* path : {"noThanksBtn", "nextBtn", "homeBtn"}) EXPECT_EQ(TapReaches(path), "");
    Find("DoubleRewardPanel")->SetActive(true);
    EXPECT_EQ(TapReaches("DoubleRewardOkBtn"), "");
    EXPECT_NE(TapReaches("nextBtn"), "");
    // The remove-ads offer lies over everything but the pause and the loading cover.
    Find("RemoveAdsINAPP")->SetActive(true);
    for (const char* path : {"RemoveAdsBuyBtn", "RemoveAdsCloseBtn"}) EXPECT_EQ(TapReaches(path), "");
    EXPECT_NE(TapReaches("DoubleRewardOkBtn"), "");
    Find("PausePanel")->SetActive(true);
    for (const char* path : {"ResumeBtn", "PauseRestartBtn", "PauseHomeBtn"}) EXPECT_EQ(TapReaches(path), "");
    Find("LoadingPanel")->SetActive(true);
    // The loading cover lies above even the pause menu, so no button can be pressed once a scene
    // change has begun.
    EXPECT_NE(TapReaches("PauseHomeBtn"), "");
}

TEST(FreeModeScene, WithAdsRemovedNoCountdownEverShows) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::RemoveAds, 1);
    LoadFreeMode(world);
    bool seen = false;
    // 9000 frames, or 150 seconds at 60 frames a second, which takes in the ticks due at 70 and
    // 140.
    for (int frame = 0; frame < 60 * 150; ++frame) {
        world.Frame();
        // Collects the result over all frames, because a panel that came and went would be missed
        // by one look at the end.
        seen = seen || Shown("countdownPanel") || Shown("RemoveAdsINAPP");
    }
    EXPECT_FALSE(seen);
}

testing_support::CommandRun Play(const std::string& arguments) {
    // Each run gets its own data directory, so coins or a removed-ads setting saved by one run
    // cannot change the next. The directory lives until the run has returned.
    const testing_support::TempDir data;
    return testing_support::RunGame("--data-dir " + data.path().string() + " " + arguments);
}

TEST(FreeModeScript, PlaysFromLaunchThroughFreeRoamAndBackToTheMenu) {
    // The seed is fixed so that the run repeats. SOURCE_ROOT is a macro with the path of the
    // source tree, so the script is found from any working directory.
    const testing_support::CommandRun run =
        Play("--seed 1 --script " + std::string(SOURCE_ROOT) + "/content/scripts/freemode.play");
    // Checked first with ASSERT, since the order of the output means little after a failed run;
    // the whole output is printed with the failure.
    ASSERT_EQ(run.status, 0) << run.out;
    // The coins trace both missions: a row of 600 claimed threefold gives 1800, and the parking
    // mission adds 1500 to reach 3300. The purchase comes before the missions, so they are played
    // with ads already removed.
    testing_support::ExpectInOrder(
        run.out, {"scene Menu", "scene FreeMode", "event lvl_start_freemode", "purchase remove_ads approved",
                  "pref RemoveAds=1", "event FreeModeMission_CheckPoint_Start",
                  "event FreeModeMission_CheckPoint_Completed", "event rv_multix_FreeMode", "pref coins=1800",
                  "event FreeModeMission_Parking_Start", "event FreeModeMission_Parking_Completed",
                  "pref coins=3300", "event pause_FreeMode", "pref FromGamePlay_Free=1", "scene Menu"});
}

TEST(FreeModeScript, EveryCountdownOfAVisitReadsFiveInItsFirstFrame) {
    // Starts in the scene itself at four frames a second, so one frame lasts a quarter of a
    // second. Only the exit status is checked here; the reading of the five is left to the script.
    const testing_support::CommandRun run =
        Play("--scene FreeMode --frame-rate 4 --script " + std::string(SOURCE_ROOT) +
             "/content/scripts/freemode_countdown.play");
    EXPECT_EQ(run.status, 0) << run.out;
}

}  // namespace
