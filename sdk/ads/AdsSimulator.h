#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/AdFormat.h"
#include "sdk/ads/InitializationStatus.h"

namespace sdk {

class Ad;

/// The ad SDK's control surface for tests and the command line, and its record of what it was asked.
///
/// Every setting is read when the SDK needs it, so a test may change it between two requests. Reset (through
/// Statics) puts back the defaults: one ready adapter, every load filled after half a second, a user who
/// watches each ad to its end, 1500 millionths of a dollar per impression.
class AdsSimulator {
public:
    /// What becomes of one load.
    enum class Outcome { Filled, NoFill, Error, Never };
    /// One load's outcome and how long it takes.
    struct LoadPlan {
        Outcome outcome = Outcome::Filled;
        float seconds = 0.5f;

        /// Filled after `seconds`.
        static LoadPlan Fill(float seconds = 0.5f) { return {Outcome::Filled, seconds}; }
        /// Filled, but only after a long wait.
        static LoadPlan Delayed(float seconds = 5.0f) { return {Outcome::Filled, seconds}; }
        /// No ad for the request.
        static LoadPlan NoFill(float seconds = 0.5f) { return {Outcome::NoFill, seconds}; }
        /// The request fails.
        static LoadPlan Error(float seconds = 0.5f) { return {Outcome::Error, seconds}; }
        /// The request never completes.
        static LoadPlan Never() { return {Outcome::Never, 0.0f}; }
    };
    /// What the user does with a full-screen ad.
    enum class Viewer { Watch, Leave, FailToOpen };

    /// The adapters the initialisation reports, in order.
    static void SetAdapters(InitializationStatus::AdapterMap adapters);
    /// `count` ready adapters; 0 gives the SDK's own adapter, not ready.
    static void SetReadyAdapters(int count);
    /// The adapters the next initialisation reports.
    static const InitializationStatus::AdapterMap& Adapters();
    /// Seconds the initialisation takes.
    static float initSeconds;

    /// The outcome of every load of every format that has no plan queued.
    static void SetDefaultPlan(LoadPlan plan);
    /// The outcome of the loads of one format that has no plan queued.
    static void SetDefaultPlan(AdFormat format, LoadPlan plan);
    /// Outcomes for the next loads of a format, used one per load, in order.
    static void QueuePlans(AdFormat format, std::vector<LoadPlan> plans);
    /// SDK use: the plan for the next load of the format.
    static LoadPlan TakePlan(AdFormat format);

    /// What the user does with full-screen ads that have no choice queued.
    static Viewer viewer;
    /// Choices for the next full-screen ads, one per show, in order.
    static void QueueViewers(std::vector<Viewer> viewers);
    /// SDK use: the choice for the next show.
    static Viewer TakeViewer();
    /// Seconds a rewarded video plays before its reward and close.
    static float videoSeconds;
    /// Seconds an interstitial or app-open ad stays up when watched.
    static float interstitialSeconds;
    /// Seconds after which a leaving user closes an ad.
    static float leaveSeconds;
    /// Value of every paid event, in millionths.
    static long long paidValueMicros;
    /// Currency of every paid event.
    static std::string paidCurrency;
    /// Whether a full-screen ad pauses the app (the engine's pause notices) while it is up.
    static bool pauseAppWhileShowing;

    /// Ads of the format (or of the transcript name, "banner-top") created and not destroyed.
    static int LiveAds(AdFormat format);
    static int LiveAds(const std::string& name);
    /// True while a full-screen ad covers the app.
    static bool IsShowing();
    /// The name of the full-screen ad on screen ("interstitial", "app-open", ...), the newest when one is
    /// over another, or empty when none is: from the show until the ad closes it takes every touch, as the ad
    /// network's own view does on a phone.
    static std::string CoveringAd();
    /// The user clicks the newest live ad of that name ("banner-top", "rewarded", ...): the click is raised
    /// on the SDK's thread at the next frame. False when there is no such ad.
    static bool Click(const std::string& name);
    /// Events the SDK raised (load results, full-screen, paid, click, reward), and those of them raised on
    /// the main thread, which should stay 0.
    static int EventsRaised();
    static int EventsRaisedOnMainThread();

    /// SDK use: remembers an ad until it is destroyed.
    static void Track(std::shared_ptr<Ad> ad);
    /// SDK use: writes an "ad" transcript line on the main thread (queued when called from another).
    static void Record(const std::string& detail);
    /// SDK use: counts one event raised, noting the thread.
    static void CountRaise();
    /// SDK use, on its thread: a full-screen ad went up or came down; the app is paused when the first ad
    /// covers it and resumed when the last one has closed.
    static void SetShowing(bool showing);
    /// SDK use: a full-screen ad went on screen (at its show, on the main thread) or came off it (at its
    /// close).
    static void SetOnScreen(const std::shared_ptr<Ad>& ad, bool onScreen);

    /// Back to the defaults, with no ads and no records.
    static void Reset();
};

}  // namespace sdk
