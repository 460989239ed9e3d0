/*
 * Runs the load and show sequence that the full-screen formats share. StartLoad takes a plan and
 * delivers an ad or an error on the service thread; ShowWith spends the ad, takes the viewer's
 * choice and schedules the opening, any reward and the close. Two flags drive it: one marks the ad
 * as used for good, the other is up from the show until the close. Ads must be owned by a shared
 * pointer, since showing calls shared_from_this.
 */
#include "sdk/ads/FullScreenAd.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "sdk/Identifier.h"
#include "sdk/ServiceThread.h"
#include "sdk/ads/AdsSimulator.h"

namespace sdk {

namespace {
std::atomic<int> responseCounter{0};
}  // namespace

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId)
    : Ad(format, std::move(adUnitId), AdFormatName(format)) {
    // The atomic pre-increment gives the first ad "response-1" and keeps ids distinct when ads are
    // built on different threads.
    response_.ResponseId = "response-" + std::to_string(++responseCounter);
    response_.AdapterClass = "sdk.ads.StandInAdapter";
}

bool FullScreenAd::CanShowAd() const {
    return !IsDestroyed() && !shown_;
}

void FullScreenAd::StartLoad(AdFormat format, const std::string& adUnitId, Maker make, Done done) {
    const std::string name = AdFormatName(format);
    const std::string unit = Identifier::Mask(adUnitId);
    AdsSimulator::Record("load " + name + " " + unit);
    // Taken at the request, not at completion, so queued plans follow request order even when an
    // earlier load finishes later.
    const AdsSimulator::LoadPlan plan = AdsSimulator::TakePlan(format);
    if (plan.outcome == AdsSimulator::Outcome::Never) return;
    ServiceThread::Schedule(plan.seconds, [plan, name, unit, make = std::move(make), done = std::move(done)] {
        if (plan.outcome == AdsSimulator::Outcome::Filled) {
            std::shared_ptr<FullScreenAd> ad = make();
            AdsSimulator::Track(ad);
            AdsSimulator::Record("loaded " + name + " " + unit);
            AdsSimulator::CountRaise();
            if (done) done(ad, std::nullopt);
            return;
        }
        const AdError error =
            plan.outcome == AdsSimulator::Outcome::NoFill ? AdError::NoFill() : AdError::Internal();
        AdsSimulator::Record("failed " + name + " " + unit + " " + error.GetMessage());
        AdsSimulator::CountRaise();
        if (done) done(nullptr, error);
    });
}

void FullScreenAd::ShowWith(std::function<void(Reward)> onReward) {
    if (IsDestroyed()) return;
    auto self = std::static_pointer_cast<FullScreenAd>(shared_from_this());
    // The exchange lets one call through; a later show reports not-ready instead. The flag is not
    // cleared again, so an ad that fails to open is spent too.
    if (shown_.exchange(true)) {
        ServiceThread::Schedule(0.0, [self] {
            if (self->IsDestroyed()) return;
            const AdError error = AdError::NotReady();
            AdsSimulator::Record("failed-to-show " + self->Name() + " " + error.GetMessage());
            AdsSimulator::CountRaise();
            self->OnAdFullScreenContentFailed.Raise(error);
        });
        return;
    }
    AdsSimulator::Record("show " + Name());
    const AdsSimulator::Viewer viewer = AdsSimulator::TakeViewer();
    if (viewer == AdsSimulator::Viewer::FailToOpen) {
        ServiceThread::Schedule(0.0, [self] {
            if (self->IsDestroyed()) return;
            const AdError error(4, "The ad failed to open.");
            AdsSimulator::Record("failed-to-show " + self->Name() + " " + error.GetMessage());
            AdsSimulator::CountRaise();
            self->OnAdFullScreenContentFailed.Raise(error);
        });
        return;
    }
    onScreen_ = true;
    AdsSimulator::SetOnScreen(self, true);
    const bool rewarded = static_cast<bool>(onReward);
    const float length = rewarded ? AdsSimulator::videoSeconds : AdsSimulator::interstitialSeconds;
    const bool leaves = viewer == AdsSimulator::Viewer::Leave;
    // Leaving can't outlast the ad: with leaveSeconds 2, a length of 5 closes at 2 and a length of
    // 1 closes at 1.
    const float closeAt = leaves ? std::min(AdsSimulator::leaveSeconds, length) : length;

    ServiceThread::Schedule(0.0, [self] {
        // Runs before the destroyed check so that it pairs with the SetShowing(false) at the
        // close, which is also unconditional.
        AdsSimulator::SetShowing(true);
        if (self->IsDestroyed()) return;
        AdsSimulator::Record("opened " + self->Name());
        AdsSimulator::CountRaise();
        self->OnAdFullScreenContentOpened.Raise();
        self->RaiseImpression();
    });
    // A viewer who leaves earns nothing, even if leaveSeconds exceeds the length. Otherwise the
    // reward has the same delay as the close and is scheduled first.
    if (rewarded && !leaves)
        ServiceThread::Schedule(length, [self, onReward] {
            if (self->IsDestroyed()) return;
            const Reward reward;
            AdsSimulator::Record("earned " + self->Name() + " " + reward.Type);
            AdsSimulator::CountRaise();
            onReward(reward);
        });
    ServiceThread::Schedule(closeAt, [self] {
        // The app comes back whatever became of the ad object.
        self->onScreen_ = false;
        AdsSimulator::SetOnScreen(self, false);
        AdsSimulator::SetShowing(false);
        if (self->IsDestroyed()) return;
        AdsSimulator::Record("closed " + self->Name());
        AdsSimulator::CountRaise();
        self->OnAdFullScreenContentClosed.Raise();
    });
}

}  // namespace sdk
