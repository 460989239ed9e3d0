// The level run on a small level: set-up, lives, the time limit, ordered and free-map stops, the win, the
// failure screen and the continue, skip and reward offers around it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "classic/data/GameConfigs.h"
#include "classic/play/LevelResumer.h"
#include "classic/play/LevelSkipper.h"
#include "classic/play/LifeScript.h"
#include "classic/play/RewardCallback.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "tests/classicplay/RunFixture.h"

using classic::GameConfigs;
using classic::LoseReason;
using classic::StartPointScript;
using classic_tests::LevelSetup;
using classic_tests::RunFixture;

namespace {

// Looks at the whole parent chain. The win and lose screens hang below the canvas, which starts
// switched off, so a screen's own flag could be true while nothing is visible.
bool Shown(const engine::GameObject* object) {
    return object->activeInHierarchy();
}

TEST(ClassicRun, SetUpCountsLivesAfterTheMultiplierAndOpensTheFirstStopAfterASecond) {
    RunFixture f({.stops = 3, .life = 3, .time = 60.0f});
    // Set after the level was switched on but before its first frame, which is when the multiplier
    // is applied: 3 lives times 2 gives 6.
    f.db().LifeRate = 2;
    f.world.Frame();
    EXPECT_EQ(StartPointScript::activeScript.get(), f.run);
    EXPECT_EQ(f.run->lifemax, 6);
    EXPECT_TRUE(f.run->lifesystem);
    // The counter shows lives used out of the maximum, not lives left.
    EXPECT_EQ(f.lifeText->text, "0/6");
    EXPECT_NE(f.bus->GetComponent<classic::LifeScript>(), nullptr);
    EXPECT_NEAR(f.run->endingTime, engine::Time::time + 60.0f, 0.05f);
    EXPECT_TRUE(f.run->IsInvoking("TimeOut"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.stops[static_cast<std::size_t>(i)]->id, i);
        // No stop is open at first, not even stop 0; it opens after about a second, which the run
        // below waits for.
        EXPECT_FALSE(f.StopOpen(i));
    }
    f.world.RunSeconds(1.1f);
    EXPECT_TRUE(f.StopOpen(0));
    EXPECT_FALSE(f.StopOpen(1));
}

TEST(ClassicRun, ALevelWithoutLivesOrLimitAddsNoCounterAndNoTimeOut) {
    RunFixture f;
    f.world.Frame();
    EXPECT_EQ(f.bus->GetComponent<classic::LifeScript>(), nullptr);
    EXPECT_FALSE(f.run->IsInvoking("TimeOut"));
    EXPECT_EQ(f.run->endingTime, 0.0f);
    // A continue from the lose screen adds no time: a "TimeOut" now would fail the level 30 s later.
    f.run->GiveExtraTime();
    EXPECT_EQ(f.run->endingTime, 0.0f);
    EXPECT_FALSE(f.run->IsInvoking("TimeOut"));
    f.world.RunSeconds(35.0f);
    EXPECT_FALSE(f.run->failed);
}

TEST(ClassicRun, AHitWithinTwoSecondsOfTheLastCountedOneIsFree) {
    // The limit itself counts: a gap of 1.9 s costs nothing, while exactly 2.0 s takes a life and
    // moves the text from "0/3" to "1/3".
    for (const auto& [gap, counted] : {std::pair{1.9f, false}, std::pair{2.0f, true}}) {
        RunFixture f({.life = 3});
        f.world.RunSeconds(3.0f);
        const float now = engine::Time::time;
        f.run->lastCollide = now - gap;
        f.run->collide();
        EXPECT_EQ(f.run->life, counted ? 2 : 3) << gap;
        EXPECT_EQ(f.lifeText->text, counted ? "1/3" : "0/3") << gap;
    }
}

TEST(ClassicRun, LivesUsedUpFailOnceAndShowTheLoseScreenWithItsReason) {
    RunFixture f({.life = 2, .time = 60.0f});
    f.world.RunSeconds(1.5f);
    // Gives the vehicle some speed, so that the zero found after the failure shows it was really
    // stopped.
    f.bus->GetComponent<engine::Rigidbody>()->SetVelocity({0.0f, 0.0f, 3.0f});
    f.Hit();
    f.Hit();
    EXPECT_TRUE(f.run->failed);
    EXPECT_EQ(f.run->reason, LoseReason::Reason::lose);
    EXPECT_TRUE(Shown(f.lose));
    EXPECT_TRUE(Shown(f.loseChild));
    EXPECT_FALSE(Shown(f.timesupChild));
    EXPECT_EQ(f.bus->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.0f);
    EXPECT_TRUE(f.sensor()->mute);
    EXPECT_EQ(f.lifeText->text, "2/2");

    // A failed run ignores further hits, stops and its time running out.
    f.Hit();
    EXPECT_EQ(f.run->life, 0);
    f.Reach(0);
    EXPECT_EQ(f.run->busStopIndex, 0);
    // With time left, TimeOut would only re-schedule itself and prove nothing. Ending the limit
    // now leaves the failed state as the only thing that keeps the reason at `lose`.
    f.run->endingTime = engine::Time::time;
    f.run->TimeOut();
    EXPECT_EQ(f.run->reason, LoseReason::Reason::lose);
}

// The limit moves from 10 s to 15 s while the run is at 5 s. The call planned for 10 s finds time
// left and schedules itself again, so the run is still alive at 10.5 s and has failed by 15.5 s.
TEST(ClassicRun, TheLimitReschedulesWhileExtendedAndThenFailsWithTimesUp) {
    RunFixture f({.time = 10.0f});
    f.world.RunSeconds(5.0f);
    f.run->endingTime += 5.0f;  // a free-map stop or a continue extends the limit
    f.world.RunSeconds(5.5f);
    EXPECT_FALSE(f.run->failed);
    EXPECT_TRUE(f.run->IsInvoking("TimeOut"));
    f.world.RunSeconds(5.0f);
    EXPECT_TRUE(f.run->failed);
    EXPECT_EQ(f.run->reason, LoseReason::Reason::timesup);
    EXPECT_TRUE(f.world.Logged("Suren bitti yavrum  "));
    EXPECT_TRUE(Shown(f.timesupChild));
    EXPECT_FALSE(Shown(f.loseChild));
}

TEST(ClassicRun, TheContinueReturnsAFailedRunToDrivingWithLivesAndThirtySeconds) {
    RunFixture f({.life = 1, .time = 20.0f});
    f.world.RunSeconds(1.5f);
    f.Hit();
    ASSERT_TRUE(f.run->failed);
    // The run failed by its hit at about 1.5 s, well before its limit, so the continue adds its 30
    // s to the old end: roughly 20 becomes 50.
    const float ending = f.run->endingTime;
    f.run->ResetGame();
    EXPECT_FALSE(f.run->failed);
    EXPECT_FALSE(Shown(f.lose));
    EXPECT_FALSE(f.sensor()->mute);
    EXPECT_EQ(f.run->life, 1);
    EXPECT_EQ(f.lifeText->text, "0/1");
    EXPECT_FLOAT_EQ(f.run->endingTime, ending + 30.0f);
    // Driving again: the next hit fails it again, as often as it is continued.
    f.Hit();
    EXPECT_TRUE(f.run->failed);
    EXPECT_TRUE(Shown(f.lose));
}

TEST(ClassicRun, ExtraTimeFromTheLoseScreenReturnsATimedOutRunToDriving) {
    RunFixture f({.time = 5.0f});
    f.world.RunSeconds(5.5f);
    ASSERT_TRUE(f.run->failed);
    // Stands for the clock being stopped while the lose screen is up. GiveExtraTime has to start
    // it again, or the new limit would never run down.
    engine::Time::timeScale = 0.0f;
    f.run->GiveExtraTime();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(f.run->failed);
    EXPECT_FALSE(Shown(f.lose));
    // Twenty seconds fit into the thirty given; eleven more make 31, which is past the new limit.
    f.world.RunSeconds(20.0f);
    EXPECT_FALSE(f.run->failed);
    f.world.RunSeconds(11.0f);
    EXPECT_TRUE(f.run->failed);
}

TEST(ClassicRun, AContinueAfterTheLimitRanOutGivesThirtySecondsFromTheContinue) {
    RunFixture f({.time = 5.0f});
    f.world.RunSeconds(15.0f);  // ten seconds on the lose screen, as a video takes
    ASSERT_TRUE(f.run->failed);
    f.run->ResetGame();
    // The old limit ended ten seconds ago. Adding 30 to it would leave only 20, so here the time
    // is counted from the moment of the continue.
    EXPECT_NEAR(f.run->endingTime - engine::Time::time, 30.0f, 0.001f);
    EXPECT_NEAR(f.run->getRemainingTime(), 30.0f, 0.001f);
    f.world.RunSeconds(29.5f);
    EXPECT_FALSE(f.run->failed);
    f.world.RunSeconds(1.0f);
    EXPECT_TRUE(f.run->failed);
}

TEST(ClassicRun, StopsOutOfTurnAreIgnoredAndTheLastStopWinsOnce) {
    RunFixture f({.stops = 3, .level = "1"});
    f.world.RunSeconds(1.5f);
    // Stop 1 is reported while the run waits for stop 0, so the index must not move.
    f.Reach(1);
    EXPECT_EQ(f.run->busStopIndex, 0);
    f.Reach(0);
    EXPECT_EQ(f.run->busStopIndex, 1);
    EXPECT_FALSE(f.StopOpen(0));
    EXPECT_TRUE(f.StopOpen(1));
    f.Reach(1);
    f.Reach(2);
    EXPECT_TRUE(f.run->won);
    // The index stays on the last stop after the win and does not run past the end of the list.
    EXPECT_EQ(f.run->busStopIndex, 2);
    EXPECT_TRUE(Shown(f.win));
    EXPECT_EQ(f.winGain->text, "1000");
    // The starting gold is 2000, and level "1" pays the 1000 shown on the win screen.
    EXPECT_EQ(f.db().Gold, 3000);
    EXPECT_TRUE(f.sensor()->mute);
    EXPECT_TRUE(f.db().CheckLevel("2"));

    // A won run pays once and takes no continue, skip or further stop.
    f.run->Win();
    f.run->ResetGame();
    f.run->SkipLevel();
    f.Reach(2);
    EXPECT_EQ(f.db().Gold, 3000);
    EXPECT_TRUE(f.run->won);
    EXPECT_TRUE(f.sensor()->mute);
}

TEST(ClassicRun, TheWinSetsTheModeOfTheNextLevelAndUnlocksItUnlessHeld) {
    struct Case {
        std::string level;
        int mode;
        std::string next;
        bool unlocked;
    };
    for (const Case& c : {Case{"20", 1, "21", true}, Case{"21", 2, "22", true}, Case{"36", 3, "37", true},
                          Case{"70", 3, "FunMap1", true}, Case{"FunMap3", 3, "FunMap4", false}}) {
        RunFixture f({.stops = 1, .level = c.level});
        f.world.RunSeconds(1.5f);
        // Emptied just before the win, so a level found unlocked afterwards was added by that win.
        f.db().Levels = std::vector<std::string>{};
        f.Reach(0);
        EXPECT_TRUE(f.run->won) << c.level;
        EXPECT_EQ(GameConfigs::SetMode, c.mode) << c.level;
        // "FunMap1" and "FunMap4" are never opened by the win of the level before them.
        EXPECT_EQ(f.db().CheckLevel(c.next), c.unlocked && c.next != "FunMap1") << c.level;
    }
}

TEST(ClassicRun, ALevelWithoutARewardEntryPaysAndShowsNothing) {
    // One is a real map name and the other is no level at all. Both can still be won, with a shown
    // gain of "0" and the starting gold of 2000 unchanged.
    for (const std::string level : {"FunMap5", "no such level"}) {
        RunFixture f({.stops = 1, .level = level});
        f.world.RunSeconds(1.5f);
        f.Reach(0);
        EXPECT_TRUE(f.run->won) << level;
        EXPECT_EQ(f.winGain->text, "0") << level;
        EXPECT_EQ(f.db().Gold, 2000) << level;
    }
}

TEST(ClassicRun, ASkipWinsWithoutGoldForItsPriceAndAContinueNeedsPearls) {
    RunFixture f({.life = 1, .level = "5"});
    auto* skipper = f.world.Make<classic::LevelSkipper>("Skip");
    auto* resumer = f.world.Make<classic::LevelResumer>("Continue");
    auto& noMoney = f.world.Create("NoMoney");
    noMoney.SetActive(false);
    resumer->nomoney = &noMoney;
    f.world.RunSeconds(1.5f);
    f.Hit();

    // Without pearls the continue shows its notice and changes nothing else: the run stays failed
    // and the lose screen stays up.
    f.db().Pearl = 0;
    resumer->Click();
    EXPECT_TRUE(noMoney.activeSelf());
    EXPECT_TRUE(f.run->failed);
    EXPECT_TRUE(Shown(f.lose));

    // Exactly the price of a skip, which shows that having just enough is accepted and leaves 0.
    f.db().Pearl = 8;
    skipper->Click();
    EXPECT_EQ(f.db().Pearl, 0);
    EXPECT_TRUE(f.run->won);
    EXPECT_FALSE(Shown(f.lose));
    EXPECT_EQ(f.db().Gold, 2000);
    EXPECT_EQ(f.winGain->text, "3000");  // the table's reward is shown after a skip too
    EXPECT_TRUE(f.db().CheckLevel("6"));

    // The won run takes neither offer, so neither charges.
    f.db().Pearl = 20;
    skipper->Click();
    resumer->Click();
    EXPECT_EQ(f.db().Pearl, 20);
}

TEST(ClassicRun, AContinueChargesItsOwnPriceEachTime) {
    RunFixture f({.life = 1, .level = "5"});
    auto* resumer = f.world.Make<classic::LevelResumer>("Continue");
    // The price belongs to the component: from 7 pearls the first continue leaves 4 and the second
    // leaves 1.
    resumer->Pearl = 3;
    auto& noMoney = f.world.Create("NoMoney");
    noMoney.SetActive(false);
    resumer->nomoney = &noMoney;
    f.world.RunSeconds(1.5f);
    f.Hit();

    f.db().Pearl = 7;
    resumer->Click();
    EXPECT_EQ(f.db().Pearl, 4);
    EXPECT_FALSE(f.run->failed);
    EXPECT_FALSE(Shown(f.lose));
    EXPECT_FALSE(noMoney.activeSelf());

    f.Hit();
    resumer->Click();
    EXPECT_EQ(f.db().Pearl, 1) << "a second continue costs the price again";
    EXPECT_FALSE(f.run->failed);

    // Two pearls are short of the price: nothing is charged and the run stays failed.
    f.Hit();
    f.db().Pearl = 2;
    resumer->Click();
    EXPECT_EQ(f.db().Pearl, 2);
    EXPECT_TRUE(noMoney.activeSelf());
    EXPECT_TRUE(f.run->failed);
    EXPECT_TRUE(Shown(f.lose));
}

TEST(ClassicRun, OffersWithoutARunChargeNothing) {
    testing_support::TestWorld world;
    // Ten pearls would cover the skip's price of 8, so a charge made without a run would show.
    classic::Database::Instance().Pearl = 10;
    world.Make<classic::LevelResumer>("Continue")->Click();
    world.Make<classic::LevelSkipper>("Skip")->Click();
    EXPECT_EQ(classic::Database::Instance().Pearl, 10);
}

TEST(ClassicRun, TheDoubleRewardPaysOnceAndOnlyAfterAWin) {
    RunFixture f({.stops = 1, .level = "1"});
    auto* hook = f.world.Make<classic::RewardCallback>("DoubleReward");
    hook->Reward = f.world.Create("RewardText").AddComponent<engine::Text>();
    f.world.RunSeconds(1.5f);
    // Before the win there is nothing to double, so the gold stays at 2000 and the reason is
    // logged.
    hook->ApplyReward("2x");
    EXPECT_EQ(f.db().Gold, 2000);
    EXPECT_TRUE(f.world.Logged("ApplyReward: no won level to double."));
    f.Reach(0);
    // After the win "3x" is not accepted. It pays nothing and does not use up the doubling either,
    // since "2x" still works next.
    hook->ApplyReward("3x");
    EXPECT_EQ(f.db().Gold, 3000);
    hook->ApplyReward("2x");
    // The text shows the doubled reward, 2000, while the store gains only the second 1000: 3000
    // becomes 4000.
    EXPECT_EQ(hook->Reward->text, "2000");
    EXPECT_EQ(f.db().Gold, 4000);
    // The press before the win already logged "no won level". Without clearing the capture, the
    // last check of this test would find that old message.
    engine::Debug::ClearCapture();
    hook->ApplyReward("2x");
    EXPECT_EQ(f.db().Gold, 4000);
    // The second press says what happened: the level was won, and its reward already doubled.
    EXPECT_TRUE(f.world.Logged("ApplyReward: the reward of this level was already doubled."));
    EXPECT_FALSE(f.world.Logged("no won level"));
}

TEST(ClassicRun, TheDoubleRewardClampsTheStoredGold) {
    RunFixture f({.stops = 1, .level = "70"});
    auto* hook = f.world.Make<classic::RewardCallback>("DoubleReward");
    f.world.RunSeconds(1.5f);
    f.Reach(0);
    // Leaves room for only 10 more gold. A plain addition of the reward would overflow the int, so
    // the sum has to stop at INT_MAX.
    f.db().Gold = INT_MAX - 10;
    hook->ApplyReward("2x");
    EXPECT_EQ(f.db().Gold, INT_MAX);
}

TEST(ClassicRun, AFreeMapAlternatesItsTwoStopsPayingAndExtendingTheLimitAtEach) {
    RunFixture f({.stops = 2, .time = 30.0f, .freeMap = true, .gain = 100, .timeGain = 10});
    f.db().GoldRate = 3;
    f.world.RunSeconds(1.5f);
    // The gold per visit is moved to firstGain, and gain starts again at 0 as the running total of
    // the visits.
    EXPECT_EQ(f.run->firstGain, 100);
    EXPECT_EQ(f.run->gain, 0);
    for (int visit = 0; visit < 4; ++visit) {
        // With two stops the target goes 0, 1, 0, 1. Each visit closes its own stop and opens the
        // other, which is 1 - target.
        const int target = f.run->busStopIndex;
        EXPECT_EQ(target, visit % 2);
        const float left = f.run->getRemainingTime();
        f.Reach(target);
        EXPECT_NEAR(f.run->getRemainingTime(), left + 10.0f, 1e-3f);
        EXPECT_TRUE(f.StopOpen(1 - target));
        EXPECT_FALSE(f.StopOpen(target));
    }
    EXPECT_EQ(f.run->gain, 400);
    // Each visit pays 100 times the rate of 3, so four visits add 1200. The run's own gain of 400
    // is counted without the rate.
    EXPECT_EQ(f.db().Gold, 2000 + 4 * 300);
    EXPECT_FALSE(f.run->won);
    // The first "TimeOut" finds time left and re-schedules itself for the rest.
    f.world.RunSeconds(30.0f);
    EXPECT_FALSE(f.run->failed);
    EXPECT_TRUE(f.run->IsInvoking("TimeOut"));
}

TEST(ClassicRun, AFreeMapOfOneStopReopensItAndALevelWithoutStopsOpensNothing) {
    RunFixture one({.stops = 1, .freeMap = true, .gain = 50});
    one.world.RunSeconds(1.5f);
    one.Reach(0);
    EXPECT_TRUE(one.StopOpen(0));
    EXPECT_TRUE(one.stops[0]->enabled);
    // With a single stop the next target is the same stop, so it must accept a second visit: two
    // times 50 brings 2000 to 2100.
    one.Reach(0);
    EXPECT_EQ(one.db().Gold, 2100);

    // An empty stop list must not count as all stops done: the level stays unwon and fails when
    // its 5 s are over.
    RunFixture none({.stops = 0, .time = 5.0f});
    none.world.RunSeconds(6.0f);
    EXPECT_TRUE(none.run->failed);
    EXPECT_FALSE(none.run->won);
}

// Failing, continuing and winning each set the beeper's mute when there is one, so all three paths
// are walked here without it.
TEST(ClassicRun, AVehicleWithoutASensorStillWinsFailsAndContinues) {
    RunFixture f({.stops = 1, .life = 1, .sensor = false});
    f.world.RunSeconds(1.5f);
    f.Hit();
    EXPECT_TRUE(f.run->failed);
    f.run->ResetGame();
    EXPECT_FALSE(f.run->failed);
    f.Reach(0);
    EXPECT_TRUE(f.run->won);
}

}  // namespace
