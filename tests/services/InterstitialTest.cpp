/*
 * Plays the sequence that ShowInt starts and checks its timeline on a simulated clock. With ads
 * on, a request opens the loading panel and an mrec ad; after three seconds the mrec is hidden and
 * an interstitial attempted, and after four the requester's continuation runs. The second argument
 * also picks the order at the end: with true the panel is closed before the continuation, with
 * false about 0.1 s after it. Tests advance time in steps, then compare event counts, the panel
 * and what the Requester recorded.
 */
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "common/OwnedAction.h"
#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "sdk/ads/AdsSimulator.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdController.h"
#include "tests/services/ServicesFixture.h"

using sdk::AdsSimulator;

namespace {

// A scene object whose continuation counts its runs.
class Requester : public engine::MonoBehaviour {
    ENGINE_METHODS(Requester)
public:
    int runs = 0;
    double ranAt = -1.0;
    bool panelOpenWhenRun = false;
    engine::GameObject* panel = nullptr;
    void After() {
        ++runs;
        ranAt = engine::Time::realtimeSinceStartup;
        // Sampled inside the continuation, since a look afterwards could not tell which of the two
        // came first. A null panel counts as closed.
        panelOpenWhenRun = panel && panel->activeSelf();
    }
};
void Requester::Methods(engine::MethodTable<Requester>& m) {
    m.Add("After", &Requester::After);
}

}  // namespace

class InterstitialTest : public ServicesTest {
protected:
    Requester* requester = nullptr;
    engine::GameObject* panel = nullptr;

    // Call it after StartUp, because it reads the panel from manager, and again in each pass of a
    // loop so that both pointers follow the current objects.
    void SetUpRequester() {
        requester = world.Make<Requester>("Requester");
        panel = manager->loading.get();
        requester->panel = panel;
    }
    AdsManager::FuncAfterInterstitial After() { return OwnedAction::Of(requester, &Requester::After); }
};

TEST_F(InterstitialTest, TheSequenceRunsFourSecondsAndClosesAsItsRequestAsks) {
    for (bool timeScaled : {true, false}) {
        SCOPED_TRACE(timeScaled);
        testing_support::TestWorld fresh;
        StartUp();
        SetUpRequester();
        ForgetSoFar();
        const double asked = engine::Time::realtimeSinceStartup;
        manager->ShowInt(After(), timeScaled);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(Count("ad", "show mrec"), 1);
        world.RunSeconds(2.95f);
        EXPECT_EQ(Count("ad", "hide mrec"), 1) << "shown for 3 s: only the show's own hide so far";
        world.RunSeconds(0.1f);
        EXPECT_EQ(Count("ad", "hide mrec"), 2);
        EXPECT_EQ(Count("ad", "load interstitial"), 1) << "no interstitial was held: the attempt loads one";
        EXPECT_EQ(Count("ad", "show interstitial"), 0);
        world.RunSeconds(0.9f);
        EXPECT_EQ(requester->runs, 0);
        world.RunSeconds(0.1f);
        EXPECT_EQ(requester->runs, 1);
        EXPECT_NEAR(requester->ranAt - asked, 4.0, 0.02);
        EXPECT_EQ(requester->panelOpenWhenRun, !timeScaled);
        world.RunSeconds(0.05f);
        EXPECT_EQ(panel->activeSelf(), !timeScaled);
        world.RunSeconds(0.1f);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(requester->runs, 1);
    }
}

// The second request comes at 4.02 s, after the first continuation but before the panel's close.
// At 4.52 s that close would be long past, so an open panel shows it was called off. The second
// continuation gets its own four seconds: 0.5 + 3.6 = 4.1 s after its request.
TEST_F(InterstitialTest, ARequestInTheLastTenthOfASequenceStartsItsOwnSequence) {
    StartUp();
    SetUpRequester();
    auto* second = world.Make<Requester>("Second");
    manager->ShowInt(After(), false);
    world.RunSeconds(4.02f);
    ASSERT_EQ(requester->runs, 1);
    ASSERT_TRUE(panel->activeSelf()) << "in the 0.1-s window";
    manager->ShowInt(OwnedAction::Of(second, &Requester::After), false);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(panel->activeSelf()) << "the old close no longer applies";
    world.RunSeconds(3.6f);
    EXPECT_EQ(second->runs, 1);
    EXPECT_EQ(requester->runs, 1);
}

// The second request comes at 2 s, yet its continuation has run by 4.1 s: it joins the running
// sequence instead of restarting it, which would end at 6 s. The last wait goes on to 8.1 s to
// catch a leftover timer.
TEST_F(InterstitialTest, ARequestDuringASequenceReplacesItsContinuation) {
    StartUp();
    SetUpRequester();
    auto* second = world.Make<Requester>("Second");
    manager->ShowInt(After(), true);
    world.RunSeconds(2.0f);
    manager->ShowInt(OwnedAction::Of(second, &Requester::After), true);
    world.RunSeconds(2.1f);
    EXPECT_EQ(requester->runs, 0);
    EXPECT_EQ(second->runs, 1);
    EXPECT_FALSE(panel->activeSelf());
    world.RunSeconds(4.0f);
    EXPECT_EQ(second->runs, 1) << "the continuation is not run twice";
}

TEST_F(InterstitialTest, RemovedAdsOrTheSwitchOffStillRunTheWholeSequence) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        testing_support::TestWorld fresh;
        StartUp();
        SetUpRequester();
        // The switches are set after StartUp, so start-up itself runs as usual and ForgetSoFar
        // then removes its loads from the counts.
        if (variant == 0) engine::PlayerPrefs::SetInt(Keys::RemoveAds, 1);
        if (variant == 1) manager->AdsController = false;
        if (variant == 2) manager->isAdsManagerInitialized = false;
        ForgetSoFar();
        manager->ShowInt(After(), true);
        world.RunSeconds(3.95f);
        EXPECT_EQ(requester->runs, 0);
        world.RunSeconds(0.1f);
        EXPECT_EQ(requester->runs, 1);
        EXPECT_EQ(Count("ad", "show"), 0);
        EXPECT_EQ(Count("ad", "load"), 0);
    }
}

// With true the sequence follows scaled time. Ten seconds at scale 0 use up none of it, so the
// full four seconds still have to run once the scale is 1 again.
TEST_F(InterstitialTest, AGamePausedAtTimeScaleZeroHoldsTheSequence) {
    StartUp();
    SetUpRequester();
    manager->ShowInt(After(), true);
    engine::Time::timeScale = 0.0f;
    world.RunSeconds(10.0f);
    EXPECT_EQ(requester->runs, 0);
    EXPECT_TRUE(panel->activeSelf());
    engine::Time::timeScale = 1.0f;
    world.RunSeconds(4.1f);
    EXPECT_EQ(requester->runs, 1);
}

TEST_F(InterstitialTest, AContinuationWhoseOwnerIsGoneIsDropped) {
    StartUp();
    SetUpRequester();
    manager->ShowInt(After(), true);
    world.RunSeconds(1.0f);
    // The raw requester pointer dangles after the destruction, so the Ref has to tell that the
    // object is gone.
    engine::Ref<Requester> watch(requester);
    engine::Object::Destroy(requester->gameObject());
    world.RunSeconds(3.5f);
    EXPECT_FALSE(watch);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(InterstitialTest, TheFirstRequestLoadsTheNextShowsAndACloseLoadsAgain) {
    StartUp();
    SetUpRequester();
    manager->ShowInt(After(), true);
    world.RunSeconds(4.5f);
    EXPECT_EQ(Count("ad", "show interstitial"), 0);
    EXPECT_EQ(Count("ad", "loaded interstitial"), 1);
    EXPECT_TRUE(appOpen->AdShowing) << "the attempt held back the next app-open ad even without an ad";
    appOpen->AdShowing = false;

    ForgetSoFar();
    // Opened by hand so that its closing can be timed: still open 0.9 s after the ad closes, shut
    // by 1.1 s.
    manager->LoadingPanel->SetActive(true);
    manager->ShowInt(After(), true);
    world.RunSeconds(3.05f);
    EXPECT_EQ(Count("ad", "show interstitial"), 1);
    EXPECT_TRUE(appOpen->AdShowing);
    world.Frame();
    EXPECT_TRUE(engine::Application::isPaused) << "the app is covered while the ad is up";
    ASSERT_TRUE(RunUntil("ad", "closed interstitial"));
    EXPECT_FALSE(engine::Application::isPaused);
    EXPECT_EQ(Count("ad", "load interstitial"), 1) << "the next one is requested at once";
    EXPECT_FALSE(appOpen->AdShowing) << "the return from the ad cleared it";
    EXPECT_EQ(AdsSimulator::LiveAds(sdk::AdFormat::Interstitial), 0) << "the shown one was freed";
    world.RunSeconds(0.9f);
    EXPECT_EQ(AdsSimulator::LiveAds(sdk::AdFormat::Interstitial), 1);
    EXPECT_TRUE(manager->LoadingPanel->activeSelf());
    world.RunSeconds(0.2f);
    EXPECT_FALSE(manager->LoadingPanel->activeSelf());
    EXPECT_EQ(requester->runs, 2);
}

TEST_F(InterstitialTest, AFailedLoadIsLoggedAndTheNextRequestLoadsAgain) {
    // The single queued plan goes to the first load, and the second load falls back to the default
    // and fills. Queue it before StartUp; start-up does not use it up, as the load count of 1
    // below shows.
    AdsSimulator::QueuePlans(sdk::AdFormat::Interstitial, {AdsSimulator::LoadPlan::NoFill()});
    StartUp();
    manager->ShowInterstitialAd();
    world.RunSeconds(1.0f);
    EXPECT_TRUE(world.Logged("Failed to load ad with ID: ***0105, error: Code: 3, Message: No fill."));
    EXPECT_EQ(Count("ad", "load interstitial"), 1);
    manager->ShowInterstitialAd();
    world.RunSeconds(1.0f);
    EXPECT_EQ(Count("ad", "load interstitial"), 2);
    manager->ShowInterstitialAd();
    EXPECT_EQ(Count("ad", "show interstitial"), 1);
}
