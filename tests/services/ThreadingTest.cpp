/*
 * Checks which thread the SDK's events are raised on, which thread the game handles them on, and
 * when scheduled service work runs. One test drives the manager through many kinds of ad event and
 * counts what is logged off the main thread. Another listens to a banner directly, without the
 * manager in between. The last uses the service thread alone and posts results to the main-thread
 * queue to record order and frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "common/OwnedAction.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "engine/Time.h"
#include "engine/Transcript.h"
#include "sdk/ServiceThread.h"
#include "sdk/ads/AdsSimulator.h"
#include "sdk/ads/BannerView.h"
#include "services/AdsManager.h"
#include "tests/services/ServicesFixture.h"

using sdk::AdsSimulator;
using sdk::ServiceThread;

namespace {

class ThreadProbe : public engine::MonoBehaviour {
    ENGINE_METHODS(ThreadProbe)
public:
    int granted = 0;
    // One call off the main thread turns this false for good, so it speaks for all the grants and
    // not just the latest.
    bool onMainThread = true;
    void Grant() {
        ++granted;
        onMainThread = onMainThread && engine::MainThreadQueue::IsMainThread();
    }
};
void ThreadProbe::Methods(engine::MethodTable<ThreadProbe>& m) {
    m.Add("Grant", &ThreadProbe::Grant);
}

}  // namespace

TEST_F(ServicesTest, SdkEventsAreRaisedOnTheSdkThreadAndHandledOnlyOnTheMainThread) {
    // The listeners may run on either thread, so the counter is atomic.
    std::atomic<int> offMain{0};
    engine::Debug::AddListener([&](engine::LogType, const std::string&) {
        if (!engine::MainThreadQueue::IsMainThread()) ++offMain;
    });
    engine::Transcript::AddListener([&](const engine::Transcript::Line&) {
        if (!engine::MainThreadQueue::IsMainThread()) ++offMain;
    });
    // The listeners are in place before the services start, so start-up lines are covered too.
    StartUp();
    auto* probe = world.Make<ThreadProbe>("Probe");

    // Every kind of event: loads, full-screen, paid, rewards, clicks, the app-open cycle.
    manager->LoadIADcondition();
    world.RunSeconds(0.6f);
    manager->ShowInt(OwnedAction::Of(probe, &ThreadProbe::Grant), true);
    world.RunSeconds(3.1f);
    ASSERT_TRUE(AdsSimulator::Click("interstitial"));
    world.RunSeconds(4.0f);
    manager->ShowBothRADs(OwnedAction::Of(probe, &ThreadProbe::Grant));
    world.RunSeconds(0.1f);
    ASSERT_TRUE(AdsSimulator::Click("rewarded"));
    world.RunSeconds(7.0f);
    ASSERT_TRUE(AdsSimulator::Click("banner-top"));
    engine::Engine::Get().SendApplicationPause(true);
    engine::Engine::Get().SendApplicationPause(false);
    world.RunSeconds(4.0f);

    // One grant comes from the interstitial and one from the rewarded video.
    EXPECT_EQ(probe->granted, 2);
    EXPECT_TRUE(probe->onMainThread);
    // The three taps above were on the interstitial, the rewarded video and the top banner.
    EXPECT_GE(Count("ad", "clicked"), 3);
    EXPECT_EQ(Count("ad", "earned rewarded"), 1);
    EXPECT_EQ(Count("ad", "closed app-open"), 1);
    // Without a good number of events raised, the zero on the next line would prove nothing.
    EXPECT_GT(AdsSimulator::EventsRaised(), 25);
    EXPECT_EQ(AdsSimulator::EventsRaisedOnMainThread(), 0);
    EXPECT_EQ(offMain, 0);
}

TEST_F(ServicesTest, TheSdkRaisesItsEventsOnItsOwnThread) {
    world.Frame();
    bool loadedOnSdkThread = false;
    bool clickedOnSdkThread = false;
    auto view = sdk::BannerView::Create("unit-0001", sdk::AdSize::Banner(), sdk::AdPosition::Top);
    // The handler is attached straight to the view, so it runs on whatever thread raises the
    // event.
    view->OnBannerAdLoaded += [&] { loadedOnSdkThread = ServiceThread::IsServiceThread(); };
    view->OnAdClicked += [&] { clickedOnSdkThread = ServiceThread::IsServiceThread(); };
    view->LoadAd(sdk::AdRequest{});
    world.RunSeconds(0.6f);
    AdsSimulator::Click("banner-top");
    world.Frame();
    EXPECT_TRUE(loadedOnSdkThread);
    EXPECT_TRUE(clickedOnSdkThread);
    EXPECT_FALSE(ServiceThread::IsServiceThread());
}

TEST_F(ServicesTest, ServiceWorkRunsInTheFrameThatReachesItsTimeInTheOrderItWasScheduled) {
    std::vector<std::string> order;
    std::vector<int> frames;
    // Wraps a name into service work that posts a note to the main thread. Both lists are thus
    // written there, and the frame noted is the one in which the post is handled.
    auto hand = [&](const std::string& name) {
        return [&order, &frames, name] {
            engine::MainThreadQueue::Post([&order, &frames, name] {
                order.push_back(name);
                frames.push_back(engine::Time::frameCount);
            });
        };
    };
    // Scheduled first but due last, so the result shows that time decides before the order of
    // scheduling. The two entries at 0.1 s then show that order deciding between equal times.
    ServiceThread::Schedule(0.5, hand("late"));
    ServiceThread::Schedule(0.1, hand("early"));
    ServiceThread::Schedule(0.1, [&, hand] {
        hand("early-second")();
        // Work scheduled from the service thread at 0 runs within the same advance.
        ServiceThread::Schedule(0.0, hand("follow-up"));
    });
    world.RunSeconds(1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "early-second", "follow-up", "late"}));
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0], 6);  // 0.1 s at 60 frames a second
    EXPECT_EQ(frames[2], 6);
    // 0.5 s at 60 frames a second is frame 30.
    EXPECT_EQ(frames[3], 30);

    ServiceThread::Schedule(10.0, hand("never"));
    EXPECT_EQ(ServiceThread::PendingCount(), 1u);
    ServiceThread::Reset();
    EXPECT_EQ(ServiceThread::PendingCount(), 0u);
    // Runs past the 10 s at which the dropped work was due; the list still holding four names
    // shows that it did not run.
    world.RunSeconds(11.0f);
    EXPECT_EQ(order.size(), 4u);
}
