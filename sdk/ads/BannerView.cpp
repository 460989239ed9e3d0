/*
 * Simulates a banner from creation to impression. LoadAd takes a plan and schedules its result on
 * the service thread, while Show, Hide and SetPosition change the view at once. An impression
 * needs both a loaded ad and a visible view, so whichever comes second raises it: the load's
 * completion or a later Show. Once the view is destroyed, these calls return without effect.
 */
#include "sdk/ads/BannerView.h"

#include <utility>

#include "sdk/Identifier.h"
#include "sdk/ServiceThread.h"
#include "sdk/ads/AdsSimulator.h"

namespace sdk {

namespace {
// A medium rectangle is "mrec" at every position, so two of them share a name.
std::string NameOf(const AdSize& size, AdPosition position) {
    if (size.kind == AdSize::Kind::MediumRectangle) return "mrec";
    return std::string("banner-") + AdPositionName(position);
}
}  // namespace

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
    std::string name = NameOf(size, position);
    std::shared_ptr<BannerView> view(new BannerView(std::move(adUnitId), size, position, std::move(name)));
    AdsSimulator::Track(view);
    AdsSimulator::Record("create " + view->Name() + " " + Identifier::Mask(view->AdUnitId()));
    return view;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position, std::string name)
    : Ad(size.kind == AdSize::Kind::MediumRectangle ? AdFormat::MediumRectangle : AdFormat::Banner,
         std::move(adUnitId), std::move(name)),
      size_(size),
      position_(position) {}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    if (IsDestroyed()) return;
    AdsSimulator::Record("load " + Name() + " " + Identifier::Mask(AdUnitId()));
    const AdsSimulator::LoadPlan plan = AdsSimulator::TakePlan(Format());
    if (plan.outcome == AdsSimulator::Outcome::Never) return;
    // The captured shared pointer keeps the view alive until the result is delivered, even if the
    // caller lets go of it.
    auto self = std::static_pointer_cast<BannerView>(shared_from_this());
    ServiceThread::Schedule(plan.seconds, [self, plan] {
        if (self->IsDestroyed()) return;
        const std::string unit = Identifier::Mask(self->AdUnitId());
        if (plan.outcome == AdsSimulator::Outcome::Filled) {
            self->loaded_ = true;
            AdsSimulator::Record("loaded " + self->Name() + " " + unit);
            AdsSimulator::CountRaise();
            self->OnBannerAdLoaded.Raise();
            if (self->visible_) self->RaiseImpression();
            return;
        }
        const AdError error =
            plan.outcome == AdsSimulator::Outcome::NoFill ? AdError::NoFill() : AdError::Internal();
        AdsSimulator::Record("failed " + self->Name() + " " + unit + " " + error.GetMessage());
        AdsSimulator::CountRaise();
        self->OnBannerAdLoadFailed.Raise(error);
    });
}

void BannerView::Show() {
    if (IsDestroyed()) return;
    AdsSimulator::Record("show " + Name());
    const bool wasVisible = visible_.exchange(true);
    // Showing an already visible view raises nothing; with no ad yet, the load's completion raises
    // the impression instead.
    if (wasVisible || !loaded_) return;
    auto self = std::static_pointer_cast<BannerView>(shared_from_this());
    ServiceThread::Schedule(0.0, [self] {
        // Checked again because Hide may have run since the show was scheduled.
        if (self->visible_) self->RaiseImpression();
    });
}

void BannerView::Hide() {
    if (IsDestroyed()) return;
    AdsSimulator::Record("hide " + Name());
    visible_ = false;
}

void BannerView::SetPosition(AdPosition position) {
    if (IsDestroyed()) return;
    // The name built in Create is kept, so a moved "banner-top" still records as that.
    position_ = position;
}

}  // namespace sdk
