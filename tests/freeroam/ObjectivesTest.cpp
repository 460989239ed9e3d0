// The mission objectives on stepped physics: checkpoints, the parking spot's fill, the distance tracker and
// its panel, and the message that hides itself and releases the car.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "freeroam/Checkpoint.h"
#include "freeroam/DistanceCalculator.h"
#include "freeroam/DistanceTracker.h"
#include "freeroam/ParkingPoint.h"
#include "tests/freeroam/FreeRoamFixture.h"

using namespace engine;
using namespace freeroam_test;
using testing_support::TestWorld;

namespace {

const Vector3 kAway{-40.0f, 2.0f, 40.0f};

TEST(Objectives, ACheckpointDrivenThroughTwiceCountsOnceAndPlaysItsSoundOnce) {
    TestWorld world;
    Roam roam(world);
    int sounds = 0;
    Roam::Find("Checkpoint1")->GetComponent<freeroam::Checkpoint>()->checkpointSound =
        Prefab("Chime", [&sounds](GameObject&) { ++sounds; });
    roam.Accept(kGiver0);
    roam.MoveCar(CheckpointAt(1));
    roam.MoveCar(kAway);
    roam.MoveCar(CheckpointAt(1));
    EXPECT_EQ(roam.handler().taskCompleted, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(Roam::Shown("checkpointsObject/Checkpoint1"));
    EXPECT_FALSE(Roam::Shown("Minimap/Checkpoint1Icon"));
    EXPECT_TRUE(Roam::Shown("Minimap/Checkpoint2Icon"));
}

TEST(Objectives, OnlyTheCarsPlayerColliderCounts) {
    TestWorld world;
    Roam roam(world);
    roam.Accept(kGiver0);
    auto& crate = world.Create("Crate");
    crate.AddComponent<Rigidbody>()->useGravity = false;
    crate.AddComponent<BoxCollider>(Vector3{1.0f, 1.0f, 1.0f});
    crate.transform()->SetPosition(CheckpointAt(2));
    world.RunFrames(3);
    EXPECT_EQ(roam.handler().taskCompleted, 0);
    EXPECT_TRUE(Roam::Shown("Checkpoint2"));
    roam.MoveCar(kAway);
    roam.controller().Next();
    roam.Accept(kGiver1);
    crate.transform()->SetPosition(kSpot);
    world.RunFrames(30);
    EXPECT_EQ(roam.parkingBar().fillAmount(), 0.0f);
    EXPECT_FALSE(Roam::Shown("fillCanvas"));
}

// Physics steps of uninterrupted stay until the spot counts its task, with k = step time x fillSpeed.
int StepsToPark(float fillSpeed) {
    TestWorld world;
    Engine::Get().frameTime = Time::fixedDeltaTime;  // one physics step a frame
    Roam roam(world);
    roam.spot().fillSpeed = fillSpeed;
    roam.Accept(kGiver1);
    roam.car().transform()->SetPosition(kSpot);
    int steps = 0;
    for (int frame = 0; frame < 1000 && Roam::Shown("ParkingPoint"); ++frame) {
        const float before = roam.parkingBar().fillAmount();
        world.Frame();
        if (roam.parkingBar().fillAmount() > before || !Roam::Shown("ParkingPoint")) ++steps;
    }
    EXPECT_EQ(roam.handler().taskCompleted, 1);
    EXPECT_FALSE(Roam::Shown("fillCanvas"));
    EXPECT_FALSE(Roam::Shown("Minimap/ParkingPointIcon"));
    return steps;
}

TEST(Objectives, TheSpotFillsInNinetySixStepsAtKOneAndAbout95OverKOtherwise) {
    for (auto [fillSpeed, steps] : {std::pair{50.0f, 96}, {25.0f, 191}, {100.0f, 96}, {12.5f, 381}})
        EXPECT_EQ(StepsToPark(fillSpeed), steps) << "k = " << fillSpeed * 0.02f;
}

TEST(Objectives, LeavingTheSpotLosesTheFillAndComingBackStartsFromNothing) {
    TestWorld world;
    Roam roam(world);
    roam.Accept(kGiver1);
    roam.MoveCar(kSpot);
    EXPECT_TRUE(Roam::Shown("fillCanvas"));
    while (roam.parkingBar().fillAmount() < 0.9f) world.Frame();
    roam.MoveCar(kAway, 2);
    EXPECT_EQ(roam.parkingBar().fillAmount(), 0.0f);
    EXPECT_FALSE(Roam::Shown("fillCanvas"));
    EXPECT_TRUE(Roam::Shown("ParkingPoint"));
    roam.MoveCar(kSpot, 6);
    EXPECT_GT(roam.parkingBar().fillAmount(), 0.0f);
    EXPECT_LT(roam.parkingBar().fillAmount(), 0.1f);
    EXPECT_EQ(roam.handler().taskCompleted, 0);
}

TEST(Objectives, TwoPlayerCollidersFillTwiceAsFastAndEitherLeavingResets) {
    TestWorld world;
    Roam roam(world);
    auto& second = world.Create("Bumper", &roam.car());
    second.tag = "Player";
    second.AddComponent<BoxCollider>(Vector3{2.0f, 0.5f, 0.5f});
    roam.Accept(kGiver1);
    Engine::Get().frameTime = Time::fixedDeltaTime;
    roam.MoveCar(kSpot, 2);
    const float start = roam.parkingBar().fillAmount();
    world.RunFrames(10);
    EXPECT_NEAR(roam.parkingBar().fillAmount() - start, 10 * 2 * 0.01f, 1e-4f);  // k = 1, two stays a step
    second.transform()->SetLocalPosition({0.0f, 0.0f, 30.0f});
    world.RunFrames(2);
    EXPECT_LT(roam.parkingBar().fillAmount(), 0.03f);  // reset, then only the body's stays
}

TEST(Objectives, ADistanceRunCountsOnlyWhatIsDrivenAfterTheAcceptance) {
    TestWorld world;
    Roam roam(world, {.extraGiver = 2});
    // The car has driven about before: none of that counts.
    roam.MoveCar({300.0f, 2.0f, 300.0f});
    roam.MoveCar(kGiverX);
    Roam::Press("AcceptBtn");
    world.Frame();
    auto& tracker = roam.tracker();
    EXPECT_TRUE(tracker.enabled());
    EXPECT_FALSE(tracker.flag);
    EXPECT_NEAR(tracker.totalDistance, 0.0f, 1e-3f);
    EXPECT_EQ(roam.distanceBar().fillAmount(), 0.0f);
    roam.MoveCar(kGiverX + Vector3{0.0f, 0.0f, 100.0f}, 1);
    EXPECT_NEAR(tracker.totalDistance, 100.0f, 1e-3f);
    world.RunSeconds(3.0f);  // the bar catches up with a lag of about a second
    EXPECT_NEAR(roam.distanceBar().fillAmount(), 0.1f, 0.005f);
    // The icon rides along the track with the fill.
    EXPECT_NEAR(Roam::Find("CarIcon")->transform()->position().x, 10.0f, 0.5f);

    roam.MoveCar(kGiverX + Vector3{0.0f, 0.0f, 1100.0f}, 1);
    world.RunSeconds(7.0f);
    EXPECT_EQ(roam.handler().taskCompleted, 1);  // the panel's count only: the acceptance cleared the flag
    EXPECT_TRUE(
        Roam::Find("distanceCalculatorPanel")->GetComponent<freeroam::DistanceCalculator>()->completed);
    EXPECT_TRUE(Roam::Shown("completePanel2"));
    EXPECT_EQ(Roam::TextOf("TotalText"), "1000");

    // A second run in the same visit starts from an empty bar and an empty sum.
    roam.MoveCar(kAway);
    roam.controller().Next();
    world.RunSeconds(2.0f);
    EXPECT_NEAR(roam.distanceBar().fillAmount(), 1.0f, 1e-3f);  // the tracker kept running
    roam.MoveCar(kGiverX);
    Roam::Press("AcceptBtn");
    EXPECT_EQ(roam.distanceBar().fillAmount(), 0.0f);
    EXPECT_FALSE(
        Roam::Find("distanceCalculatorPanel")->GetComponent<freeroam::DistanceCalculator>()->completed);
    world.Frame();
    EXPECT_NEAR(tracker.totalDistance, 0.0f, 1e-3f);
    EXPECT_LT(roam.distanceBar().fillAmount(), 0.01f);
}

TEST(Objectives, ATrackerRunningOutsideADistanceMissionMayCountOnce) {
    TestWorld world;
    Roam roam(world);
    roam.MoveCar(kGiver0);
    auto& tracker = roam.tracker();
    tracker.SetEnabled(true);  // a scene that left it on: its flag is still set
    roam.MoveCar({0.0f, 2.0f, 2000.0f}, 1);
    world.RunSeconds(8.0f);
    EXPECT_EQ(roam.handler().taskCompleted, 1);
    EXPECT_FALSE(tracker.flag);
}

TEST(Objectives, TheMessageHidesItselfThreeSecondsAfterEachShowingAndReleasesTheCar) {
    TestWorld world;
    Roam roam(world);
    roam.MoveCar(kGiver0);
    Roam::Press("DeclineBtn");
    world.RunSeconds(2.0f);
    roam.body().isKinematic = true;
    Roam::Find("declinedText")->SetActive(false);
    Roam::Find("declinedText")->SetActive(true);
    world.RunSeconds(2.0f);
    EXPECT_TRUE(Roam::Shown("declinedText"));  // counted from the second showing
    EXPECT_TRUE(roam.body().isKinematic);
    world.RunSeconds(1.1f);
    EXPECT_FALSE(Roam::Shown("declinedText"));
    EXPECT_FALSE(roam.body().isKinematic);
}

}  // namespace
