/*
 * Follows a reward from the request to its grant. ShowBothRADs stores the action in the static
 * AdsManager::notifyReward and shows a video: the rewarded ad for the first request, the rewarded
 * interstitial for later ones. Once the video is earned, the reward window opens and the action
 * runs after one second of game time. The close is a separate event that shuts LoadingPanel one
 * second later in unscaled time. RunUntil steps the world to a named ad event, and a RewardTaker
 * counts what it was granted.
 */
#include <gtest/gtest.h>

#include "common/OwnedAction.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "sdk/ads/AdsSimulator.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdController.h"
#include "tests/services/ServicesFixture.h"

using sdk::AdsSimulator;

namespace {

// A scene object that counts the rewards it was granted.
class RewardTaker : public engine::MonoBehaviour {
    ENGINE_METHODS(RewardTaker)
public:
    int granted = 0;
    // Real time of the latest grant, or -1 before the first. Time spent at scale 0 is included.
    double grantedAt = -1.0;
    void Grant() {
        ++granted;
        grantedAt = engine::Time::realtimeSinceStartup;
    }
};
void RewardTaker::Methods(engine::MethodTable<RewardTaker>& m) {
    m.Add("Grant", &RewardTaker::Grant);
}

}  // namespace

TEST_F(ServicesTest, TheFirstRequestUsesTheRewardedAdAndEveryLaterOneTheRewardedInterstitial) {
    StartUp();
    auto* taker = world.Make<RewardTaker>("Taker");
    EXPECT_TRUE(manager->IsShowBothRADsReady());
    manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
    EXPECT_EQ(Count("ad", "show rewarded"), 1);
    ASSERT_TRUE(RunUntil("ad", "closed rewarded"));
    world.RunSeconds(1.5f);
    EXPECT_EQ(taker->granted, 1);

    for (int request = 2; request <= 3; ++request) {
        // Without a loaded ad the request would show nothing, so this stops the test before it
        // waits for a close.
        ASSERT_TRUE(manager->IsRewardedInterstitialAdReady());
        ForgetSoFar();
        manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
        EXPECT_EQ(Count("ad", "show rewarded-interstitial"), 1) << request;
        ASSERT_TRUE(RunUntil("ad", "closed rewarded-interstitial"));
        world.RunSeconds(1.5f);  // the closed format has loaded again by now
        EXPECT_EQ(taker->granted, request);
    }
}

// The first request uses up the rewarded ad's turn even though nothing could be shown. That is why
// the readiness answer changes from false to true without any new rewarded ad: it now speaks for
// the other format.
TEST_F(ServicesTest, AFirstRequestWithoutARewardedAdShowsNothingAndTheNextUsesTheOtherFormat) {
    AdsSimulator::SetDefaultPlan(sdk::AdFormat::Rewarded, AdsSimulator::LoadPlan::NoFill());
    StartUp();
    auto* taker = world.Make<RewardTaker>("Taker");
    EXPECT_FALSE(manager->IsShowBothRADsReady());
    manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
    world.RunSeconds(7.0f);
    EXPECT_EQ(Count("ad", "show"), 0);
    EXPECT_EQ(taker->granted, 0);
    // The query that offers should use answers for the format the next request takes.
    EXPECT_TRUE(manager->IsShowBothRADsReady());
    EXPECT_FALSE(manager->IsRewardedAdReady());
    manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
    EXPECT_EQ(Count("ad", "show rewarded-interstitial"), 1);
}

TEST_F(ServicesTest, AfterTheFirstRequestOnlyTheRewardedInterstitialCounts) {
    AdsSimulator::SetDefaultPlan(sdk::AdFormat::RewardedInterstitial, AdsSimulator::LoadPlan::NoFill());
    StartUp();
    // A null action is accepted: the video plays and closes as usual, with nothing to grant.
    manager->ShowBothRADs(nullptr);
    ASSERT_TRUE(RunUntil("ad", "closed rewarded"));
    world.RunSeconds(1.0f);
    ForgetSoFar();
    // The rewarded ad is loaded again, yet the request takes the other format and shows nothing.
    EXPECT_TRUE(manager->IsRewardedAdReady());
    EXPECT_FALSE(manager->IsShowBothRADsReady());
    manager->ShowBothRADs(nullptr);
    world.RunSeconds(6.0f);
    EXPECT_EQ(Count("ad", "show"), 0);
}

// Two seconds at scale 0 do not count towards the delay, so the grant comes 2 + 1 = 3 s of real
// time after the earning. The checks at 0.95 and 1.05 s of game time sit on both sides of it.
TEST_F(ServicesTest, TheRewardRunsOneSecondOfGameTimeAfterItWasEarned) {
    StartUp();
    auto* taker = world.Make<RewardTaker>("Taker");
    manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
    EXPECT_TRUE(manager->LoadingPanel->activeSelf());
    ASSERT_TRUE(RunUntil("ad", "earned rewarded"));
    const double earned = TimeOf("ad", "earned rewarded");
    world.Frame();  // the hand-over
    EXPECT_TRUE(manager->RewardWindow->activeSelf());

    // A paused game holds the reward back.
    engine::Time::timeScale = 0.0f;
    world.RunSeconds(2.0f);
    EXPECT_EQ(taker->granted, 0);
    engine::Time::timeScale = 1.0f;
    world.RunSeconds(0.95f);
    EXPECT_EQ(taker->granted, 0);
    world.RunSeconds(0.1f);
    EXPECT_EQ(taker->granted, 1);
    EXPECT_NEAR(taker->grantedAt - earned, 3.0, 0.05);
    EXPECT_FALSE(manager->RewardWindow->activeSelf());
    EXPECT_FALSE(AdsManager::notifyReward.IsSet());
    // LoadingPanel closes 1 s after the close (unscaled), whatever the time scale did.
    EXPECT_FALSE(manager->LoadingPanel->activeSelf());
}

TEST_F(ServicesTest, AUserWhoLeavesEarlyGetsNoRewardAndTheNextVideoLoads) {
    AdsSimulator::viewer = AdsSimulator::Viewer::Leave;
    StartUp();
    auto* taker = world.Make<RewardTaker>("Taker");
    manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
    ASSERT_TRUE(RunUntil("ad", "closed rewarded"));
    // The close handler runs in the frame the close is handed over, and loads the next video at once.
    EXPECT_EQ(Count("ad", "load rewarded "), 2);
    world.RunSeconds(0.9f);
    EXPECT_TRUE(manager->LoadingPanel->activeSelf());
    world.RunSeconds(0.2f);
    EXPECT_FALSE(manager->LoadingPanel->activeSelf());
    world.RunSeconds(3.0f);
    EXPECT_EQ(taker->granted, 0);
    EXPECT_EQ(Count("ad", "earned"), 0);
    EXPECT_TRUE(manager->IsRewardedAdReady());
    // The user never earned it: the reward stays pending until a newer request replaces it.
    EXPECT_TRUE(AdsManager::notifyReward.IsSet());
}

TEST_F(ServicesTest, AFailedShowGrantsNothingAndLoadsNothing) {
    StartUp();
    // Queued before the request because it decides how the next show goes. The ad fails to open,
    // so no close follows and the load that a close would start does not happen.
    AdsSimulator::QueueViewers({AdsSimulator::Viewer::FailToOpen});
    auto* taker = world.Make<RewardTaker>("Taker");
    manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
    world.RunSeconds(0.5f);
    EXPECT_TRUE(world.Logged("Rewarded ad failed to open full screen content with error : "));
    world.RunSeconds(1.0f);
    EXPECT_FALSE(manager->LoadingPanel->activeSelf());
    EXPECT_EQ(taker->granted, 0);
    EXPECT_EQ(Count("ad", "load rewarded "), 1) << "only the start-up's load";
}

// The owner disappears after the reward was earned but before its one-second delay is over, once
// by destruction and once with its scene. The action cannot run then, but the window must still
// close and the pending reward must still be cleared.
TEST_F(ServicesTest, ARewardWhoseOwnerIsGoneIsDropped) {
    struct Case {
        const char* name;
        bool unloadScene;
    };
    for (const Case c : {Case{"destroyed", false}, Case{"scene unloaded", true}}) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld fresh;
        // Emptied first so that the second case does not register the two scenes again.
        engine::SceneManager::ClearBuild();
        engine::SceneManager::AddToBuild(
            "Level", [](engine::Scene& scene) { scene.CreateObject("Taker").AddComponent<RewardTaker>(); });
        engine::SceneManager::AddToBuild("Menu", [](engine::Scene&) {});
        StartUp();
        // Loaded at once rather than through LoadScene, because the taker is looked up on the next
        // line with no frame between.
        engine::SceneManager::LoadSceneNow("Level");
        auto* taker = engine::FindObjectOfType<RewardTaker>();
        ASSERT_NE(taker, nullptr);
        engine::Ref<RewardTaker> watch(taker);
        manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
        ASSERT_TRUE(RunUntil("ad", "earned rewarded"));
        if (c.unloadScene)
            engine::SceneManager::LoadScene("Menu");
        else
            engine::Object::Destroy(taker->gameObject());
        world.RunSeconds(2.0f);
        EXPECT_FALSE(watch);
        EXPECT_FALSE(manager->RewardWindow->activeSelf());
        EXPECT_FALSE(AdsManager::notifyReward.IsSet());
    }
}

TEST_F(ServicesTest, ARewardedShowWithoutAnAppOpenControllerStillWorks) {
    StartUp();
    // Destroyed immediately so that Instance is already null before the show.
    engine::Object::DestroyImmediate(appOpen->gameObject());
    ASSERT_EQ(AppOpenAdController::Instance.get(), nullptr);
    auto* taker = world.Make<RewardTaker>("Taker");
    manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
    ASSERT_TRUE(RunUntil("ad", "closed rewarded"));
    world.RunSeconds(1.1f);
    EXPECT_EQ(taker->granted, 1);
    // No expectation follows these calls: the test passes if they and the next second get through
    // with a null Instance.
    manager->AlternateCall();
    manager->ShowInterstitialAd();
    manager->ShowAppOpen();
    world.RunSeconds(1.0f);
}

// The second request arrives 0.3 s after the first reward was earned and replaces the pending one.
// The check at 1.3 s shows that the first grant kept its own action, and that finishing it did not
// clear or run the newer reward. The second action waits for its own video to be earned.
TEST_F(ServicesTest, EachVideoGrantsTheRewardItWasShownFor) {
    StartUp();
    auto* first = world.Make<RewardTaker>("First");
    auto* second = world.Make<RewardTaker>("Second");
    manager->ShowBothRADs(OwnedAction::Of(first, &RewardTaker::Grant));
    ASSERT_TRUE(RunUntil("ad", "earned rewarded"));
    world.RunSeconds(0.3f);
    // Asked for within the second between the first reward and its grant.
    manager->ShowBothRADs(OwnedAction::Of(second, &RewardTaker::Grant));
    ASSERT_EQ(Count("ad", "show rewarded-interstitial"), 1);
    world.RunSeconds(1.0f);
    EXPECT_EQ(first->granted, 1);
    EXPECT_EQ(second->granted, 0) << "the second video has not earned anything yet";
    EXPECT_TRUE(AdsManager::notifyReward.IsSet()) << "the newer request's reward stays pending";
    ASSERT_TRUE(RunUntil("ad", "earned rewarded-interstitial"));
    world.RunSeconds(1.1f);
    EXPECT_EQ(first->granted, 1);
    EXPECT_EQ(second->granted, 1);
    EXPECT_FALSE(manager->RewardWindow->activeSelf());
}

TEST_F(ServicesTest, AVideoReplacedByALateFillWhileItPlaysStillEarnsAndCloses) {
    // Two ready adapters: two rewarded loads, the second filling while the first video plays.
    AdsSimulator::SetReadyAdapters(2);
    // Plans are used in load order: the first video is ready after 0.5 s and can be shown, the
    // second arrives at 3 s while the first is playing.
    AdsSimulator::QueuePlans(sdk::AdFormat::Rewarded,
                             {AdsSimulator::LoadPlan::Fill(0.5f), AdsSimulator::LoadPlan::Fill(3.0f)});
    StartUp();
    auto* taker = world.Make<RewardTaker>("Taker");
    ASSERT_TRUE(manager->IsRewardedAdReady());
    // Drops the first video's load from the log, so the "loaded rewarded" awaited below is the
    // late one.
    ForgetSoFar();
    manager->ShowBothRADs(OwnedAction::Of(taker, &RewardTaker::Grant));
    ASSERT_TRUE(RunUntil("ad", "loaded rewarded"));
    world.Frame();
    // Two are alive: the one on screen and the late one now held for the next request. Freeing the
    // first at this point would cut off its reward and close events, so it goes after its close,
    // leaving one.
    EXPECT_EQ(AdsSimulator::LiveAds(sdk::AdFormat::Rewarded), 2) << "the playing video is kept";
    ASSERT_TRUE(RunUntil("ad", "closed rewarded"));
    world.RunSeconds(1.1f);
    EXPECT_EQ(taker->granted, 1);
    EXPECT_FALSE(manager->LoadingPanel->activeSelf());
    EXPECT_EQ(AdsSimulator::LiveAds(sdk::AdFormat::Rewarded), 1) << "freed once it closed";
    EXPECT_TRUE(manager->IsRewardedAdReady());
}
