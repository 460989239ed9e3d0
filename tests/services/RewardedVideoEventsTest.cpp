// A scene's rewarded video: the notices of the video it asked for, raised as scene events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "sdk/ads/AdsSimulator.h"
#include "services/AdsManager.h"
#include "services/RewardedVideoEvents.h"
#include "tests/services/ServicesFixture.h"

using sdk::AdsSimulator;

namespace {

// The scene's hooks: each notes the name it is bound under.
class NoticeTaker : public engine::MonoBehaviour {
    ENGINE_METHODS(NoticeTaker)
public:
    std::vector<std::string> heard;
};
// Each registered call keeps its own std::string copy of the name, so the hook does not depend on
// the loop variable. It writes to whichever taker it is invoked on, so two takers keep separate
// lists.
void NoticeTaker::Methods(engine::MethodTable<NoticeTaker>& m) {
    for (const char* name : {"loaded", "failed", "opening", "started", "rewarded", "closed", "leaving"})
        m.AddCall(name, [hook = std::string(name)](NoticeTaker& self, const engine::Arg&) {
            self.heard.push_back(hook);
        });
}

class RewardedVideoEventsTest : public ServicesTest {
protected:
    // A video component with every notice bound to a taker.
    RewardedVideoEvents& Offer() {
        // Each call makes a new component and points taker at the new one's list. A test that
        // calls this twice reads the second offer's notices from then on.
        auto* video = world.Make<RewardedVideoEvents>("VideoOffer");
        taker = video->gameObject()->AddComponent<NoticeTaker>();
        const std::pair<engine::UIEvent RewardedVideoEvents::*, const char*> notices[] = {
            {&RewardedVideoEvents::OnAdLoaded, "loaded"},
            {&RewardedVideoEvents::OnAdFailedToLoad, "failed"},
            {&RewardedVideoEvents::OnAdOpening, "opening"},
            {&RewardedVideoEvents::OnAdStarted, "started"},
            {&RewardedVideoEvents::OnAdRewarded, "rewarded"},
            {&RewardedVideoEvents::OnAdClosed, "closed"},
            {&RewardedVideoEvents::OnAdLeavingApplication, "leaving"}};
        // The notices are pointers to members, so one loop can bind seven different events of the
        // same component to hooks of the matching name.
        for (const auto& [notice, hook] : notices) (video->*notice).Bind(taker, hook);
        return *video;
    }
    using Heard = std::vector<std::string>;
    NoticeTaker* taker = nullptr;
};

TEST_F(RewardedVideoEventsTest, AWatchedVideoRaisesItsNoticesAndTheRewardAfterItCloses) {
    StartUp();
    RewardedVideoEvents& video = Offer();
    video.Show();
    EXPECT_TRUE(video.following());
    // The prefix is matched by whole words, so a "show rewarded-interstitial" line would not be
    // counted here.
    EXPECT_EQ(Count("ad", "show rewarded"), 1);
    video.Show();  // asked again while it is up: not repeated
    ASSERT_TRUE(RunUntil("ad", "closed rewarded"));
    // RunUntil stops at the closing line, but the reward is raised later. The extra 1.5 s lets it
    // arrive, which is why "rewarded" stands after "closed" in the list below.
    world.RunSeconds(1.5f);
    EXPECT_EQ(taker->heard, (Heard{"loaded", "opening", "started", "closed", "rewarded"}));
    EXPECT_FALSE(video.following());
    // This counts shows of any format, so the second Show neither repeated the rewarded video nor
    // brought up another kind.
    EXPECT_EQ(Count("ad", "show"), 1);

    // The next request takes the other format, and only its own notices reach the offer.
    taker->heard.clear();
    world.RunSeconds(1.0f);
    manager->ShowRIAD(nullptr);  // someone else's video
    // The earlier "closed rewarded" line is still captured but is a different word, so this waits
    // for the second video's own closing.
    ASSERT_TRUE(RunUntil("ad", "closed rewarded-interstitial"));
    world.RunSeconds(1.5f);
    EXPECT_TRUE(taker->heard.empty());
}

// A video the viewer leaves, taps or that cannot be shown: its notices, and no reward.
struct Unpaid {
    // It becomes the test's name suffix, so it must hold letters, digits or underscores and differ
    // between the cases.
    const char* what;
    AdsSimulator::Viewer viewer;
    bool click;
    std::vector<std::string> heard;
};

class UnpaidVideo : public RewardedVideoEventsTest, public ::testing::WithParamInterface<Unpaid> {};

TEST_P(UnpaidVideo, RaisesItsNoticesAndNoReward) {
    const Unpaid& c = GetParam();
    StartUp();
    // The viewer is a static setting of the simulator, so it has to be in place before Show.
    AdsSimulator::viewer = c.viewer;
    RewardedVideoEvents& video = Offer();
    video.Show();
    if (c.click) {
        // One frame passes before the tap so that there is a video on screen to tap. The expected
        // list has "leaving" after "started" for the same reason.
        world.Frame();
        EXPECT_TRUE(AdsSimulator::Click("rewarded"));
    }
    // A fixed run is used instead of waiting for a closing line, because the case that fails to
    // open never raises "closed".
    world.RunSeconds(8.0f);
    EXPECT_EQ(taker->heard, c.heard);
    EXPECT_FALSE(video.following());
}

INSTANTIATE_TEST_SUITE_P(
    RewardedVideoEvents, UnpaidVideo,
    ::testing::Values(
        Unpaid{"LeftEarly", AdsSimulator::Viewer::Leave, false, {"loaded", "opening", "started", "closed"}},
        Unpaid{"FailsToOpen", AdsSimulator::Viewer::FailToOpen, false, {"loaded", "failed"}},
        Unpaid{"TappedThenLeft",
               AdsSimulator::Viewer::Leave,
               true,
               {"loaded", "opening", "started", "leaving", "closed"}}),
    [](const ::testing::TestParamInfo<Unpaid>& info) { return std::string(info.param.what); });

TEST_F(RewardedVideoEventsTest, WithoutAManagerOrAReadyVideoOnlyTheFailureIsRaised) {
    // Build has not run yet, so the scene has no manager. No frame runs before the check either,
    // so the failure has to be raised inside Show itself.
    RewardedVideoEvents& alone = Offer();
    alone.Show();
    EXPECT_EQ(taker->heard, (Heard{"failed"}));
    EXPECT_FALSE(alone.following());

    // The plan must be set before StartUp, because the first loads are made during it and would
    // otherwise fill.
    AdsSimulator::SetDefaultPlan(AdsSimulator::LoadPlan::NoFill());
    StartUp();
    RewardedVideoEvents& video = Offer();
    video.Show();
    world.RunSeconds(3.0f);
    // The taker here belongs to the second offer, so this is one new failure and not the one heard
    // above.
    EXPECT_EQ(taker->heard, (Heard{"failed"}));
    EXPECT_EQ(Count("ad", "show"), 0);
    EXPECT_TRUE(world.Logged("No rewarded video is ready to show."));
    EXPECT_FALSE(video.following());
}

TEST_F(RewardedVideoEventsTest, AnOfferGoneWhileItsVideoPlaysHearsNothingAndLeavesTheManagerClean) {
    StartUp();
    RewardedVideoEvents& video = Offer();
    video.Show();
    // The offer listens to the manager while its video plays. The count must be back at zero once
    // the offer is destroyed, or the manager would keep a listener for an object that is gone.
    ASSERT_EQ(manager->OnRewardedVideoNotice.Count(), 1u);
    engine::Object::Destroy(video.gameObject());
    world.Frame();
    EXPECT_EQ(manager->OnRewardedVideoNotice.Count(), 0u);
    ASSERT_TRUE(RunUntil("ad", "closed rewarded"));
    world.RunSeconds(1.5f);  // the reward was the offer's: it is dropped with it
    EXPECT_FALSE(manager->RewardWindow->activeSelf());
}

TEST_F(RewardedVideoEventsTest, AManagerGoneWhileItsVideoPlaysLeavesTheOfferFreeToAskAgain) {
    StartUp();
    RewardedVideoEvents& video = Offer();
    video.Show();
    ASSERT_TRUE(video.following());
    engine::Object::Destroy(manager->gameObject());
    world.RunSeconds(8.0f);
    EXPECT_FALSE(video.following());
    // What was heard while the manager went away is not under test, so it is cleared before the
    // second request. That request finds no manager and fails at once, which it could not do if
    // the offer still believed it was following a video.
    taker->heard.clear();
    video.Show();
    EXPECT_EQ(taker->heard, (Heard{"failed"}));
}

}  // namespace
