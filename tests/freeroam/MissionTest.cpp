// The phone missions: offers from the givers, accept, decline and the offer that follows, the completion
// stages and their events, the reward screen each mission opens, and numbers the scene has no mission for.
#include <gtest/gtest.h>

#include <set>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody.h"
#include "freeroam/DistanceTracker.h"
#include "tests/freeroam/FreeRoamFixture.h"
#include "tests/parking/ParkingFixture.h"

using namespace engine;
using namespace freeroam_test;
using parking_test::Events;
using testing_support::TestWorld;

namespace {

// Clear of the triggers: the car covers x from -41 to -39, while the nearest box, the parking
// spot, ends at -23.
const Vector3 kAway{-40.0f, 2.0f, 40.0f};

TEST(PhoneMissions, AGiverOffersAtOnceAnotherReplacesTheOfferAndLeavingHidesThePhone) {
    TestWorld world;
    Roam roam(world);
    EXPECT_FALSE(Roam::Shown("mobilePanel"));
    EXPECT_TRUE(Roam::Shown("Minimap/Giver0Icon"));
    roam.MoveCar(kGiver0);
    auto& h = roam.handler();
    EXPECT_TRUE(Roam::Shown("mobilePanel"));
    EXPECT_EQ(Roam::TextOf("headingText"), "H0");
    EXPECT_EQ(Roam::TextOf("objectiveText"), "O0");
    EXPECT_EQ(Roam::TextOf("headingText2"), "H0");
    EXPECT_EQ(h.randNum, 0);
    EXPECT_EQ(h.totalTask, 3);
    EXPECT_EQ(h.timer, 7);
    // The timer loses one a second, so two ticks take 7 to 5. The extra 0.05 seconds keeps the
    // check clear of the tick itself.
    world.RunSeconds(2.05f);
    EXPECT_EQ(h.timer, 5);

    roam.MoveCar(kGiver1);
    EXPECT_EQ(Roam::TextOf("headingText"), "H1");
    EXPECT_EQ(h.randNum, 1);
    EXPECT_EQ(h.totalTask, 1);
    // The new offer restarts the countdown at 7 instead of going on from 5.
    EXPECT_EQ(h.timer, 7);
    world.RunSeconds(10.0f);
    EXPECT_EQ(h.timer, 1);  // counts down to 1 and stops

    roam.MoveCar(kAway);
    EXPECT_FALSE(Roam::Shown("mobilePanel"));
    EXPECT_EQ(h.randNum, 1);  // the offer stays set up
    EXPECT_FALSE(h.missionAccepted);
}

TEST(PhoneMissions, AcceptingSwitchesOnTheObjectivesAndHidesTheGiversAndThePhone) {
    TestWorld world;
    Roam roam(world);
    roam.Accept(kGiver0);
    auto& h = roam.handler();
    EXPECT_TRUE(h.missionAccepted);
    EXPECT_EQ(h.MissionAcceptedNumber, 0);
    EXPECT_EQ(Events("FreeModeMission_CheckPoint_Start"), 1);
    EXPECT_FALSE(Roam::Shown("Mission"));
    EXPECT_FALSE(Roam::Shown("Minimap/Giver0Icon"));
    // The giver whose offer was not taken loses its icon as well. Icons are not children of
    // "Mission", so this checks more than the line about "Mission" does.
    EXPECT_FALSE(Roam::Shown("Minimap/Giver1Icon"));
    EXPECT_FALSE(Roam::Shown("mobilePanel"));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(Roam::Shown("checkpointsObject/Checkpoint" + std::to_string(n)));
        EXPECT_TRUE(Roam::Shown("Minimap/Checkpoint" + std::to_string(n) + "Icon"));
    }
    EXPECT_FALSE(Roam::Shown("parkingObject"));
    EXPECT_TRUE(Roam::Shown("missionObjectiveScreen"));
    EXPECT_TRUE(Roam::Shown("acceptedText"));
    EXPECT_FALSE(Roam::Shown("declinedText"));
    // A countdown left running would go on changing the timer of an offer that is already taken.
    EXPECT_FALSE(h.IsInvoking("DecreaseTimer"));
    world.RunSeconds(3.1f);
    EXPECT_FALSE(Roam::Shown("acceptedText"));
}

TEST(PhoneMissions, EachAcceptedTypeSwitchesOnItsOwnObjectiveAndSendsItsEvent) {
    TestWorld world;
    // The two standard givers offer missions 0 and 1, so the distance mission needs the extra one.
    Roam roam(world, {.extraGiver = 2});
    roam.Accept(kGiver1);
    EXPECT_TRUE(Roam::Shown("parkingObject/ParkingPoint"));
    EXPECT_FALSE(Roam::Shown("checkpointsObject"));
    EXPECT_EQ(Events("FreeModeMission_Parking_Start"), 1);
    // Called directly, because the reward screen with its button is not open: the parking mission
    // was accepted but not finished. It brings the givers back for the second acceptance.
    roam.controller().Next();
    roam.Accept(kGiverX);
    EXPECT_TRUE(Roam::Shown("distanceCalculatorPanel"));
    EXPECT_TRUE(roam.tracker().enabled());
    EXPECT_EQ(Events("FreeModeMission_TimeTrill_Start"), 1);
}

TEST(PhoneMissions, ADeclineBringsARandomOfferOfTheFirstThreeAfterTenSeconds) {
    std::set<int> drawn;
    // One draw cannot show the range, so twelve worlds with fixed seeds are played and their draws
    // collected. The seeds make the outcome the same in each run.
    for (int seed = 1; seed <= 12; ++seed) {
        TestWorld world;
        Random::InitState(seed);
        Roam roam(world);
        roam.MoveCar(kGiver0);
        // Set by hand so that the check after the decline can see the button release the body.
        roam.body().isKinematic = true;
        auto& h = roam.handler();
        ASSERT_TRUE(Roam::Press("DeclineBtn"));
        EXPECT_TRUE(Roam::Shown("declinedText"));
        EXPECT_FALSE(Roam::Shown("missionObjectiveScreen"));
        EXPECT_FALSE(roam.body().isKinematic);  // the car may drive on
        // Hidden by hand so that its return marks the new offer. The car stays in the giver, which
        // keeps the phone up; under a hidden phone the screen would not count as shown.
        Roam::Find("mainScreen")->SetActive(false);
        world.RunSeconds(9.9f);
        EXPECT_FALSE(Roam::Shown("mainScreen"));
        world.RunSeconds(0.2f);
        EXPECT_TRUE(Roam::Shown("mainScreen"));
        EXPECT_GE(h.randNum, 0);
        // Mission 3 has table entries too, but the draw after a decline stops at 2.
        EXPECT_LE(h.randNum, 2);
        EXPECT_EQ(Roam::TextOf("headingText"), "H" + std::to_string(h.randNum));
        // The task total must belong to the drawn mission: three for mission 0, one for missions 1
        // and 2.
        EXPECT_EQ(h.totalTask, h.randNum == 0 ? 3 : 1);
        EXPECT_EQ(h.timer, 7);
        drawn.insert(h.randNum);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST(PhoneMissions, TwoDeclinesBringTwoOffersAndAnAcceptCancelsAPendingOne) {
    {
        TestWorld world;
        Roam roam(world);
        roam.MoveCar(kGiver0);
        auto& h = roam.handler();
        Roam::Press("DeclineBtn");
        world.RunSeconds(4.0f);
        Roam::Press("DeclineBtn");
        // The declines fall at 0 and 4 seconds, so their offers are due at 10 and 14. This wait
        // ends at 10.1, just after the first.
        world.RunSeconds(6.1f);
        EXPECT_EQ(h.timer, 7);  // the first offer
        world.RunSeconds(2.0f);
        EXPECT_EQ(h.timer, 5);
        world.RunSeconds(2.0f);
        // At 14.1 seconds the first offer alone would have counted down to 3; 7 shows that the
        // second decline kept its own timer and set up an offer again.
        EXPECT_EQ(h.timer, 7);  // the second one replaced it
        EXPECT_FALSE(h.IsInvoking("CallAgain"));
    }
    {
        TestWorld world;
        Roam roam(world);
        roam.MoveCar(kGiver0);
        auto& h = roam.handler();
        Roam::Press("DeclineBtn");
        world.RunSeconds(4.0f);
        roam.Accept(kGiver0);
        roam.MoveCar(CheckpointAt(1));
        // Runs past the tenth second after the decline, when the cancelled offer would have come.
        // Had it come, it would have set up a mission again over the running one.
        world.RunSeconds(10.0f);
        EXPECT_EQ(h.randNum, 0);
        EXPECT_EQ(h.totalTask, 3);
        EXPECT_EQ(h.taskCompleted, 1);  // the running mission keeps its counters
        EXPECT_TRUE(h.missionAccepted);
    }
}

TEST(PhoneMissions, TheExactTotalStartsTwoStagesTwoSecondsApartEndingInTheRewardTable) {
    TestWorld world;
    Roam roam(world);
    roam.Accept(kGiver0);
    roam.PassCheckpoints(2);
    // Longer than the two seconds a stage takes, so a completion begun one task early would show
    // here.
    world.RunSeconds(3.0f);
    EXPECT_FALSE(roam.handler().completed);
    // A single frame instead of the usual three, so that the 1.9 seconds below are measured from
    // close to the moment of completion.
    roam.MoveCar(CheckpointAt(3), 1);
    EXPECT_TRUE(roam.handler().completed);
    world.RunSeconds(1.9f);
    EXPECT_FALSE(Roam::Shown("completePanel1"));
    world.RunSeconds(0.2f);
    EXPECT_TRUE(Roam::Shown("completePanel1"));
    EXPECT_EQ(Events("FreeModeMission_CheckPoint_Completed"), 1);
    EXPECT_TRUE(roam.controller().isLevelCompleted);
    EXPECT_EQ(roam.interstitials->count, 0);
    // About 4.1 seconds after completion, past the second stage: the first panel gives way to the
    // second, and the interstitial is requested with it and not before.
    world.RunSeconds(2.0f);
    EXPECT_FALSE(Roam::Shown("completePanel1"));
    EXPECT_TRUE(Roam::Shown("completePanel2"));
    EXPECT_EQ(roam.interstitials->count, 1);
    EXPECT_EQ(Roam::TextOf("BronzeText"), "100");
    EXPECT_EQ(Roam::TextOf("SilverText"), "200");
    EXPECT_EQ(Roam::TextOf("GoldText"), "300");
    EXPECT_EQ(Roam::TextOf("TotalText"), "600");
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 0);  // paid only from the reward screen's buttons

    // Tasks past the total change nothing: the completion has begun once.
    roam.PassCheckpoints(5);
    world.RunSeconds(5.0f);
    EXPECT_EQ(Events("FreeModeMission_CheckPoint_Completed"), 1);
}

TEST(PhoneMissions, EachTypeSendsItsCompletionEvent) {
    TestWorld world;
    Roam roam(world);
    roam.Accept(kGiver1);
    auto& h = roam.handler();
    // The count is set and checked by hand, which leaves out the parking itself; the completion
    // event is what is tested here.
    h.taskCompleted = 1;
    h.CheckCompletion();
    world.RunSeconds(2.1f);
    EXPECT_EQ(Events("FreeModeMission_Parking_Completed"), 1);
    roam.MoveCar(kAway);  // a car still inside a giver would take its offer as soon as the givers return
    roam.controller().Next();
    // No giver offers mission 2 in this scene, so its number is put in directly. The total left
    // from mission 1 is 1, the same as mission 2's own.
    h.randNum = 2;
    h.completed = false;
    h.CheckCompletion();  // 0 of 1 tasks: nothing
    h.taskCompleted = 1;
    h.CheckCompletion();
    world.RunSeconds(2.1f);
    EXPECT_EQ(Events("FreeModeMission_TimeTrill_Completed"), 1);
}

TEST(PhoneMissions, MissionThreeRunsAllFiveCheckpointsWithItsOwnTextsAndRow) {
    TestWorld world;
    Roam roam(world, {.extraGiver = 3});
    roam.MoveCar(kGiverX);
    EXPECT_EQ(Roam::TextOf("headingText"), "H3");
    Roam::Press("AcceptBtn");
    roam.PassCheckpoints(4);
    world.RunSeconds(3.0f);
    EXPECT_FALSE(roam.handler().completed);
    // The fifth task completes the mission. It sends the same event as mission 0, so only the
    // texts, the total and the reward row tell the two apart.
    roam.MoveCar(CheckpointAt(5));
    world.RunSeconds(4.1f);
    EXPECT_EQ(Events("FreeModeMission_CheckPoint_Completed"), 1);
    // Row 3 of the reward table: 300 + 500 + 700.
    EXPECT_EQ(Roam::TextOf("TotalText"), "1500");
}

TEST(PhoneMissions, ATaskTotalOfZeroNeverCompletes) {
    TestWorld world;
    Roam roam(world);
    roam.MoveCar(kGiver0);
    roam.handler().missionTaskCounts[0] = 0;
    // The total is taken from the table when an offer is set up. The car has to leave and come
    // back before the changed entry counts.
    roam.MoveCar(kAway);
    roam.Accept(kGiver0);
    roam.PassCheckpoints(5);
    world.RunSeconds(5.0f);
    EXPECT_FALSE(roam.handler().completed);
    EXPECT_FALSE(Roam::Shown("completePanel1"));
}

TEST(PhoneMissions, NextReturnsToDrivingAndTheNextRewardScreenIsAsTheFirstWas) {
    TestWorld world;
    Roam roam(world);
    roam.Accept(kGiver0);
    roam.PassCheckpoints(3);
    // The two stages take 4 seconds, so the claim is pressed about 5 seconds after the reward
    // screen opened. The second visit below waits equally long, in several steps.
    world.RunSeconds(9.1f);
    ASSERT_TRUE(Roam::Press("ClaimRewardBtn2"));
    world.RunSeconds(7.0f);
    ASSERT_TRUE(Roam::Press("DoubleRewardBtn"));
    world.RunSeconds(7.0f);
    ASSERT_TRUE(Roam::Shown("DoubleRewardPanel"));
    ASSERT_TRUE(Roam::Shown("nextBtn"));
    ASSERT_TRUE(Roam::Press("nextBtn"));
    auto& h = roam.handler();
    // These objects are checked one by one because several of them are not children of the others,
    // so hiding one would not hide the rest.
    for (const char* hidden :
         {"completePanel1", "completePanel2", "missionObjectiveScreen", "declinedText", "acceptedText",
          "distanceCalculatorPanel", "checkpointsObject", "parkingObject"})
        EXPECT_FALSE(Roam::Shown(hidden)) << hidden;
    EXPECT_TRUE(Roam::Shown("Mission"));
    EXPECT_TRUE(Roam::Shown("Minimap/Giver1Icon"));
    EXPECT_FALSE(h.missionAccepted);
    EXPECT_EQ(h.taskCompleted, 0);
    EXPECT_FALSE(roam.controller().isLevelCompleted);
    // Read after the first visit's payments, so the check at the end depends only on what the
    // second visit adds.
    const int paid = PlayerPrefs::GetInt(Keys::coins);

    // The parking mission opens the reward screen with its claim buttons, the multiplier's animation, and
    // the decline button waiting for its delay at full size.
    roam.Accept(kGiver1);
    roam.MoveCar(kSpot);
    // Filling the spot takes 96 physics steps of 0.02 seconds, or 1.92 seconds, and the two stages
    // add 4. The wait therefore ends just after the screen opens, before the decline button's 3
    // seconds have passed.
    world.RunSeconds(6.0f);
    ASSERT_TRUE(Roam::Shown("completePanel2"));
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Roam::Shown("ClaimRewardBtn" + std::to_string(i)));
    EXPECT_TRUE(Roam::Shown("MultixPanel"));
    EXPECT_TRUE(Roam::Find("MultixPanel")->GetComponent<Animation>()->enabled());
    EXPECT_FALSE(Roam::Shown("nextBtn"));
    EXPECT_FALSE(Roam::Shown("homeBtn"));
    EXPECT_FALSE(Roam::Shown("DoubleRewardPanel"));
    EXPECT_FALSE(Roam::Shown("noThanksBtn"));
    EXPECT_EQ(Roam::TextOf("TotalText"), "750");
    world.RunSeconds(3.1f);
    EXPECT_TRUE(Roam::Shown("noThanksBtn"));
    EXPECT_EQ(Roam::Find("noThanksBtn")->transform()->localScale(), Vector3::one());
    world.RunSeconds(2.0f);
    ASSERT_TRUE(Roam::Press("ClaimRewardBtn1"));
    world.RunSeconds(7.0f);
    // The first claim button doubles: row 1 gives 150 + 250 + 350 = 750, and twice that is 1500.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), paid + 1500);
    EXPECT_TRUE(Roam::Shown("nextBtn"));
}

TEST(PhoneMissions, ANumberTheSceneHasNoMissionForIsNotSetUp) {
    TestWorld world;
    Roam roam(world, {.extraGiver = 9});
    // A visit to a valid giver first leaves known values behind, so the checks below can tell a
    // refused offer from one that was partly set up.
    roam.MoveCar(kGiver1);
    roam.MoveCar(kAway);
    roam.MoveCar(kGiverX);
    auto& h = roam.handler();
    EXPECT_TRUE(Roam::Shown("mobilePanel"));
    EXPECT_TRUE(TestWorld::Logged("no mission 9"));
    EXPECT_EQ(h.randNum, 1);
    EXPECT_EQ(h.totalTask, 1);
    EXPECT_EQ(Roam::TextOf("headingText"), "H1");
    // A scene whose tables are shorter than the drawn number: the offer after a decline is refused too.
    h.headings.resize(1);
    Random::InitState(3);
    for (int i = 0; i < 6; ++i) {
        Roam::Press("DeclineBtn");
        world.RunSeconds(10.1f);
        EXPECT_TRUE(h.randNum == 0 || h.randNum == 1);
    }
}

TEST(PhoneMissions, WithoutALiveHandlerAGiverOnlyShowsThePhone) {
    TestWorld world;
    Roam roam(world);
    roam.MoveCar(kGiver0);
    roam.MoveCar(kAway);
    // The phone object survives; only its handler goes. The frame that follows lets the
    // destruction take effect before the next giver is entered.
    engine::Object::Destroy(&roam.handler());
    world.Frame();
    roam.MoveCar(kGiver1);
    EXPECT_TRUE(Roam::Shown("mobilePanel"));
    // Neither call has a visible result to check here; the test needs them to get through without
    // a handler.
    roam.controller().Next();
    roam.controller().giveReward();
    roam.MoveCar(kAway);
    EXPECT_FALSE(Roam::Shown("mobilePanel"));
}

}  // namespace
