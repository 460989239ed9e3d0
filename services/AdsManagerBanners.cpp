// The advertising manager's banners: the top, top-left and bottom banners and the medium rectangle.
#include "services/AdsManager.h"

#include <fmt/format.h>

#include "common/Handover.h"
#include "engine/Debug.h"
#include "sdk/Identifier.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/AdSize.h"
#include "sdk/ads/BannerView.h"

using engine::Debug;
using sdk::Identifier;

// Creates, loads, shows, hides and destroys four banner placements, each through its own view
// pointer. Loading must come first: showing or hiding a placement whose pointer is null returns at
// once. The top and top-left views are replaced on every load, while the medium rectangle and the
// bottom banner keep their view and load into it again. Loads ask the gates anew on each call;
// hiding and destroying ask only whether the view exists, so a banner loaded before a gate closed
// can still be taken down.
void AdsManager::LoadBannnerRightCondition() {
    if (!RICgates()) return;
    LoadAd_BannerRight(ADMOB_IDS.LowBanner2AdID);
}

// Can be called directly as well as through LoadBannnerRightCondition, so it asks the gates itself
// before giving up the old view. With a gate closed, the banner already held stays as it is.
void AdsManager::LoadAd_BannerRight(const std::string& adUnitID) {
    if (!RICgates()) return;
    if (_BannerRightView) {
        _BannerRightView->Destroy();
        _BannerRightView.reset();
    }
    _BannerRightView = sdk::BannerView::Create(
        adUnitID, sdk::AdSize::AnchoredAdaptive(sdk::AdSize::FullWidth, sdk::AdSize::Orientation::Current),
        sdk::AdPosition::Top);
    // Handlers are attached before LoadAd, so no result of this load can come ahead of them. The
    // lambda copies the unit because it may run after this call has returned, when the reference
    // may be gone.
    _BannerRightView->OnBannerAdLoadFailed += Handover::ToMainThread<sdk::LoadAdError>(
        this, [adUnitID](AdsManager&, const sdk::LoadAdError& error) {
            Debug::Log(fmt::format("Banner Right failed with ID: {0}, error: {1}", Identifier::Mask(adUnitID),
                                   error.ToString()));
        });
    _BannerRightView->OnAdFullScreenContentClosed += Handover::ToMainThread<>(
        this, [](AdsManager&) { Debug::Log("Banner Right full screen content closed."); });
    // Takes a pointer to a member, not the id itself: a banner loaded here with some other
    // adUnitID is still reported under LowBanner2AdID.
    ReportRevenueAndClicks(*_BannerRightView, &ADUnits::LowBanner2AdID, "BANNER");
    _BannerRightView->LoadAd(sdk::AdRequest{});
    Debug::Log("Loading Banner Right ad with ID: " + Identifier::Mask(adUnitID));
}

void AdsManager::ShowAd_BannerRightView() {
    if (!RICgates() || !_BannerRightView) return;
    Debug::Log("Showing banner view.");
    _BannerRightView->Show();
    _BannerRightView->SetPosition(sdk::AdPosition::Top);
}

void AdsManager::HidAd_BannerRightView() {
    if (!_BannerRightView) return;
    Debug::Log("Hiding banner view.");
    _BannerRightView->Hide();
}

void AdsManager::LoadBannnerCondition() {
    if (!RICgates()) return;
    LoadAd_BannerLeft(ADMOB_IDS.LowBannerAdID);
}

void AdsManager::LoadAd_BannerLeft(const std::string& adUnitID) {
    if (!RICgates()) return;
    if (_BannerLeftView) {
        _BannerLeftView->Destroy();
        _BannerLeftView.reset();
    }
    // No handlers: this placement reports no revenue and no clicks.
    _BannerLeftView = sdk::BannerView::Create(adUnitID, sdk::AdSize::Banner(), sdk::AdPosition::TopLeft);
    _BannerLeftView->LoadAd(sdk::AdRequest{});
}

// Needs only a view, which LoadAd_BannerLeft creates only while the gates are met.
void AdsManager::ShowAd_BannerLeftView() {
    if (!_BannerLeftView) return;
    Debug::Log("Showing banner view.");
    _BannerLeftView->Show();
    _BannerLeftView->SetPosition(sdk::AdPosition::TopLeft);
}

void AdsManager::HidAd_BannerLeftView() {
    if (!_BannerLeftView) return;
    Debug::Log("Hiding banner view.");
    _BannerLeftView->Hide();
}

void AdsManager::LoadAd_BannerMedium() {
    if (!RICgates()) return;
    // The reports are subscribed inside this branch because the view outlives a load. Subscribing
    // on every load would repeat them: after three loads into one view, one click would be
    // reported three times.
    if (!_BannerMediumView) {
        Debug::Log("Creating banner view");
        _BannerMediumView = sdk::BannerView::Create(
            ADMOB_IDS.ADMOB_MediumBanner_IDs, sdk::AdSize::MediumRectangle(), sdk::AdPosition::BottomLeft);
        ReportRevenueAndClicks(*_BannerMediumView, &ADUnits::ADMOB_MediumBanner_IDs, "BANNER");
    }
    Debug::Log("Loading banner ad.");
    _BannerMediumView->LoadAd(sdk::AdRequest{});
    // Keeps the rectangle off screen until ShowAd_BannerMediumView is called. A reload while it is
    // visible therefore hides it too.
    _BannerMediumView->Hide();
}

void AdsManager::ShowAd_BannerMediumView() {
    if (!RICgates() || !_BannerMediumView) return;
    Debug::Log("Showing banner view.");
    _BannerMediumView->Hide();
    _BannerMediumView->Show();
    _BannerMediumView->SetPosition(sdk::AdPosition::BottomLeft);
}

void AdsManager::HidAd_BannerMediumView() {
    if (!_BannerMediumView) return;
    Debug::Log("HIDEBANNER banner view.");
    _BannerMediumView->Hide();
}

void AdsManager::LoadAd_BannerBottomCenter() {
    if (!RICgates()) return;
    // Unit, size and handlers are fixed when the view is created; later loads only request another
    // ad for it. No Hide follows the load here, unlike the medium rectangle.
    if (!_BannerBottomCenter) {
        Debug::Log("Creating banner view");
        _BannerBottomCenter = sdk::BannerView::Create(
            ADMOB_IDS.ADMOD_SmallBannerBottomCenter_IDs,
            sdk::AdSize::AnchoredAdaptive(sdk::AdSize::FullWidth, sdk::AdSize::Orientation::Portrait),
            sdk::AdPosition::Bottom);
        ReportRevenueAndClicks(*_BannerBottomCenter, &ADUnits::ADMOD_SmallBannerBottomCenter_IDs, "BANNER");
    }
    Debug::Log("Loading banner ad.");
    _BannerBottomCenter->LoadAd(sdk::AdRequest{});
}

void AdsManager::ShowAd_BannerBottomCenter() {
    if (!RICgates() || !_BannerBottomCenter) return;
    Debug::Log("Showing banner view.");
    _BannerBottomCenter->Show();
    _BannerBottomCenter->SetPosition(sdk::AdPosition::Bottom);
}

void AdsManager::HideAd_BannerBottomCenter() {
    if (!_BannerBottomCenter) return;
    Debug::Log("Hiding banner view.");
    _BannerBottomCenter->Hide();
}

void AdsManager::DestroyBannerLeftView() {
    if (!_BannerLeftView) return;
    _BannerLeftView->Destroy();
    _BannerLeftView.reset();
}

void AdsManager::DestroyBannerRightView() {
    if (!_BannerRightView) return;
    _BannerRightView->Destroy();
    _BannerRightView.reset();
}

// The reset matters as much as the Destroy: only a null pointer makes the next LoadAd_BannerMedium
// create a view and subscribe its reports again. A destroyed view left in place would be loaded
// into instead.
void AdsManager::DestroyBannerMediumView() {
    if (!_BannerMediumView) return;
    _BannerMediumView->Destroy();
    _BannerMediumView.reset();
}

void AdsManager::DestroyBannerBottomCenter() {
    if (!_BannerBottomCenter) return;
    _BannerBottomCenter->Destroy();
    _BannerBottomCenter.reset();
}
