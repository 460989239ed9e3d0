/*
 * Holds the scripted behaviour and the records behind the simulated ads. Tests or tools queue load
 * plans and viewers, which TakePlan and TakeViewer hand out one by one before falling back to
 * defaults. Track registers ads for the live counts and for Click, while SetOnScreen and
 * SetShowing follow what covers the app. Transcript lines and pause notices are passed to the main
 * thread when they come from another one. Reset puts everything back to its starting values.
 */
#include "sdk/ads/AdsSimulator.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "engine/Statics.h"
#include "engine/Transcript.h"
#include "sdk/ServiceThread.h"
#include "sdk/ads/Ad.h"

namespace sdk {

namespace {

// A count of 0 or less gives a single entry that is not ready. A count of 3 gives the SDK's own
// entry plus Adapter1 and Adapter2, with latencies 21 and 22.
InitializationStatus::AdapterMap ReadyAdapters(int count) {
    InitializationStatus::AdapterMap adapters;
    if (count <= 0) {
        adapters.push_back({"sdk.ads.MobileAds", AdapterStatus{AdapterState::NotReady, "Timeout", 0}});
        return adapters;
    }
    adapters.push_back({"sdk.ads.MobileAds", AdapterStatus{AdapterState::Ready, "Ready", 12}});
    for (int i = 1; i < count; ++i)
        adapters.push_back({"sdk.mediation.Adapter" + std::to_string(i),
                            AdapterStatus{AdapterState::Ready, "Ready", 20 + i}});
    return adapters;
}

// The service thread runs only while the main thread waits for it (ServiceThread::Advance), so the state
// below is never touched from two threads at once; the mutex keeps the registry safe for anyone else.
struct State {
    std::mutex mutex;
    InitializationStatus::AdapterMap adapters = ReadyAdapters(1);
    AdsSimulator::LoadPlan defaultPlan = AdsSimulator::LoadPlan::Fill();
    std::map<AdFormat, AdsSimulator::LoadPlan> formatPlans;
    std::map<AdFormat, std::deque<AdsSimulator::LoadPlan>> queuedPlans;
    std::deque<AdsSimulator::Viewer> queuedViewers;
    // Shared ownership keeps an ad that was never destroyed in the counts, even after the game
    // drops its own pointer.
    std::vector<std::shared_ptr<Ad>> live;
    std::vector<std::shared_ptr<Ad>> onScreen;  // oldest first; kept even when destroyed, until it closes
    int showing = 0;
    std::atomic<int> raised{0};
    std::atomic<int> raisedOnMain{0};
};

State& S() {
    static State state;
    return state;
}

// The caller must hold the mutex. Only the live list is pruned; the on-screen list keeps its
// destroyed ads.
void PruneDestroyed(State& s) {
    std::erase_if(s.live, [](const auto& ad) { return ad->IsDestroyed(); });
}

}  // namespace

// These starting values are repeated in Reset, so a changed default must be changed in both
// places.
float AdsSimulator::initSeconds = 0.1f;
AdsSimulator::Viewer AdsSimulator::viewer = AdsSimulator::Viewer::Watch;
float AdsSimulator::videoSeconds = 5.0f;
float AdsSimulator::interstitialSeconds = 3.0f;
float AdsSimulator::leaveSeconds = 1.0f;
long long AdsSimulator::paidValueMicros = 1500;
std::string AdsSimulator::paidCurrency = "USD";
bool AdsSimulator::pauseAppWhileShowing = true;

const bool adsSimulatorReset = engine::Statics::Register([] { AdsSimulator::Reset(); });

void AdsSimulator::SetAdapters(InitializationStatus::AdapterMap adapters) {
    std::lock_guard lock(S().mutex);
    S().adapters = std::move(adapters);
}

void AdsSimulator::SetReadyAdapters(int count) {
    // No lock here: SetAdapters takes the mutex, which cannot be locked twice by one thread.
    SetAdapters(ReadyAdapters(count));
}

const InitializationStatus::AdapterMap& AdsSimulator::Adapters() {
    // This refers to the stored list itself, so a later SetAdapters or Reset changes what the
    // caller sees.
    return S().adapters;
}

void AdsSimulator::SetDefaultPlan(LoadPlan plan) {
    std::lock_guard lock(S().mutex);
    S().defaultPlan = plan;
    // A general default wipes the ones set per format, so set it first and the exceptions after
    // it. Queued plans stay.
    S().formatPlans.clear();
}

void AdsSimulator::SetDefaultPlan(AdFormat format, LoadPlan plan) {
    std::lock_guard lock(S().mutex);
    S().formatPlans[format] = plan;
}

void AdsSimulator::QueuePlans(AdFormat format, std::vector<LoadPlan> plans) {
    std::lock_guard lock(S().mutex);
    auto& queue = S().queuedPlans[format];
    // Plans are added behind those still waiting, and each is used for one load.
    queue.insert(queue.end(), plans.begin(), plans.end());
}

// Looks in three places in turn: the format's queue, the format's default, the general default.
// With one failing plan queued for Rewarded, the first rewarded load takes it and the second gets
// the default.
AdsSimulator::LoadPlan AdsSimulator::TakePlan(AdFormat format) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (auto it = s.queuedPlans.find(format); it != s.queuedPlans.end() && !it->second.empty()) {
        const LoadPlan plan = it->second.front();
        it->second.pop_front();
        return plan;
    }
    if (auto it = s.formatPlans.find(format); it != s.formatPlans.end()) return it->second;
    return s.defaultPlan;
}

void AdsSimulator::QueueViewers(std::vector<Viewer> viewers) {
    std::lock_guard lock(S().mutex);
    S().queuedViewers.insert(S().queuedViewers.end(), viewers.begin(), viewers.end());
}

AdsSimulator::Viewer AdsSimulator::TakeViewer() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // The viewer setting applies only once the queue is empty, and it is not used up.
    if (s.queuedViewers.empty()) return viewer;
    const Viewer next = s.queuedViewers.front();
    s.queuedViewers.pop_front();
    return next;
}

int AdsSimulator::LiveAds(AdFormat format) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Destroy does not tell the registry, so destroyed ads are dropped here, before counting.
    PruneDestroyed(s);
    return static_cast<int>(std::count_if(s.live.begin(), s.live.end(),
                                          [format](const auto& ad) { return ad->Format() == format; }));
}

int AdsSimulator::LiveAds(const std::string& name) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    PruneDestroyed(s);
    return static_cast<int>(
        std::count_if(s.live.begin(), s.live.end(), [&name](const auto& ad) { return ad->Name() == name; }));
}

bool AdsSimulator::IsShowing() {
    std::lock_guard lock(S().mutex);
    return S().showing > 0;
}

std::string AdsSimulator::CoveringAd() {
    std::lock_guard lock(S().mutex);
    // The last entry is the ad shown most recently; the result is empty when nothing is on screen.
    return S().onScreen.empty() ? std::string() : S().onScreen.back()->Name();
}

void AdsSimulator::SetOnScreen(const std::shared_ptr<Ad>& ad, bool onScreen) {
    if (!ad) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Removing first keeps an ad from being listed twice and moves one that is shown again to the
    // top.
    std::erase(s.onScreen, ad);
    if (onScreen) s.onScreen.push_back(ad);
}

bool AdsSimulator::Click(const std::string& name) {
    State& s = S();
    std::shared_ptr<Ad> target;
    {
        std::lock_guard lock(s.mutex);
        PruneDestroyed(s);
        // Searched from the newest, so of two live ads with the same name the later one is
        // clicked.
        for (auto it = s.live.rbegin(); it != s.live.rend() && !target; ++it)
            if ((*it)->Name() == name) target = *it;
    }
    if (!target) return false;
    // The click is raised on the service thread at the next advance, and the captured pointer
    // keeps the ad alive until then. True therefore means an ad was found; if it is destroyed in
    // the meantime, RaiseClick does nothing.
    ServiceThread::Schedule(0.0, [target] { target->RaiseClick(); });
    return true;
}

int AdsSimulator::EventsRaised() {
    // The counters are atomic and are read without the mutex.
    return S().raised;
}
int AdsSimulator::EventsRaisedOnMainThread() {
    return S().raisedOnMain;
}

void AdsSimulator::Track(std::shared_ptr<Ad> ad) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    PruneDestroyed(s);
    s.live.push_back(std::move(ad));
}

// The detail is copied into the posted call, since the caller's string may be gone when the main
// thread runs it.
void AdsSimulator::Record(const std::string& detail) {
    if (engine::MainThreadQueue::IsMainThread())
        engine::Transcript::Write("ad", detail);
    else
        engine::MainThreadQueue::Post([detail] { engine::Transcript::Write("ad", detail); });
}

void AdsSimulator::CountRaise() {
    // Counts events, not handlers: one raise with three subscribers adds 1. The second counter
    // stays at 0 as long as events are raised off the main thread.
    ++S().raised;
    if (engine::MainThreadQueue::IsMainThread()) ++S().raisedOnMain;
}

void AdsSimulator::SetShowing(bool showing) {
    State& s = S();
    bool changesCover = false;
    {
        std::lock_guard lock(s.mutex);
        const int before = s.showing;
        // Showings are counted so that they can overlap: two opens and two closes take the count
        // through 1, 2, 1, 0, and only the first and last steps send a notice. The floor of 0
        // keeps an unmatched close from hiding the next open.
        s.showing = std::max(0, s.showing + (showing ? 1 : -1));
        // One ad over another changes nothing for the app: it was paused by the first and resumes after the
        // last.
        changesCover = (before == 0) != (s.showing == 0);
    }
    // The notice goes out after the lock is released, so code that reacts to the pause can call
    // IsShowing without blocking on the mutex.
    if (!pauseAppWhileShowing || !changesCover) return;
    // The platform's notice, like every engine call, belongs to the main thread.
    auto notify = [showing] { engine::Engine::Get().SendApplicationPause(showing); };
    if (engine::MainThreadQueue::IsMainThread())
        notify();
    else
        engine::MainThreadQueue::Post(notify);
}

void AdsSimulator::Reset() {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        s.adapters = ReadyAdapters(1);
        s.defaultPlan = LoadPlan::Fill();
        s.formatPlans.clear();
        s.queuedPlans.clear();
        s.queuedViewers.clear();
        // This lets go of the ads without calling Destroy, so no destroy lines are written.
        s.live.clear();
        s.onScreen.clear();
        s.showing = 0;
    }
    // The counters and the settings below lie outside the mutex's scope.
    s.raised = 0;
    s.raisedOnMain = 0;
    initSeconds = 0.1f;
    viewer = Viewer::Watch;
    videoSeconds = 5.0f;
    interstitialSeconds = 3.0f;
    leaveSeconds = 1.0f;
    paidValueMicros = 1500;
    paidCurrency = "USD";
    pauseAppWhileShowing = true;
}

}  // namespace sdk
