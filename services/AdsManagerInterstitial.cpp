// The advertising manager's interstitial and the loading panels it closes.
#include "services/AdsManager.h"

#include <fmt/format.h>

#include <utility>

#include "common/Handover.h"
#include "engine/Debug.h"
#include "sdk/Identifier.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/InterstitialAd.h"
#include "services/LoadingAds.h"

using engine::Debug;
using sdk::Identifier;

// Loads, holds and shows one interstitial at a time, and starts the loading sequence that leads up
// to one. A show request either shows the held ad or turns into a load, so a request that finds
// nothing ready shows nothing itself. A finished load stores the ad in _interstitialAd and
// subscribes its events; when that ad closes, the next one is requested as long as the gates are
// met. A replaced ad goes through Retire, since it may still be on screen.
void AdsManager::TurnOffLoading() {
    if (engine::GameObject* panel = LoadingPanel.get()) panel->SetActive(false);
}

void AdsManager::ShowInt(FuncAfterInterstitial afterLoading, bool IsTimeScaled) {
    engine::GameObject* panel = loading.get();
    // A missing panel and a panel without the component both leave this null, so the one check
    // below covers both.
    LoadingAds* sequence = panel ? panel->GetComponent<LoadingAds>() : nullptr;
    if (!sequence) {
        // Nothing can run the sequence; the caller still gets its continuation rather than waiting forever.
        Debug::LogWarning("The interstitial loading panel is missing; running the continuation at once.");
        afterLoading();
        return;
    }
    sequence->IsTimeScaled = IsTimeScaled;
    // The time-scale choice and the continuation are both in place before Begin starts the
    // sequence. Notify belongs to the class, not to the instance, so it holds one continuation at
    // a time.
    LoadingAds::Notify = std::move(afterLoading);
    sequence->Begin();
}

void AdsManager::AlternateCall() {
    if (!Rgate() || !AdsController) return;
    // Runs even when no interstitial is ready and the call below only starts a load.
    // ShowInterstitialAd on its own does this only when it is about to show.
    MarkAppOpenHeldBack();
    ShowInterstitialAd();
}

void AdsManager::ShowInterstitialAd() {
    // The initialised gate is not asked here, as a held ad can be shown without it;
    // LoadIADcondition asks it before a load.
    if (!Rgate() || !AdsController) return;
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        Debug::Log("Showing interstitial ad.");
        MarkAppOpenHeldBack();
        _interstitialAd->Show();
        return;
    }
    LoadIADcondition();
}

void AdsManager::LoadIADcondition() {
    if (!RICgates()) return;
    // Makes repeated calls harmless once an ad is ready. While a load is still running the slot is
    // empty, so another call starts a second load, and OnInterstitialLoaded settles which ad
    // stays.
    if (_interstitialAd && _interstitialAd->CanShowAd()) return;
    LoadInterstitialAd(ADMOB_IDS.LowAdID);
}

void AdsManager::LoadInterstitialAd(const std::string& adUnitID) {
    // The old ad is let go before the new one arrives. Until the load completes there is nothing
    // to show, and a failed load leaves the slot empty.
    if (_interstitialAd) {
        Retire(_interstitialAd);
        _interstitialAd.reset();
    }
    Debug::Log("Loading the interstitial ad.");
    using Ad = std::shared_ptr<sdk::InterstitialAd>;
    using Error = std::optional<sdk::AdError>;
    sdk::InterstitialAd::Load(adUnitID, sdk::AdRequest{},
                              Handover::ToMainThread<Ad, Error>(
                                  this,
                                  [adUnitID](AdsManager& m, const Ad& ad, const Error& error) {
                                      m.OnInterstitialLoaded(adUnitID, ad, error);
                                  },
                                  [](const Ad& ad, const Error&) {
                                      // This callback is given no manager that could store the ad,
                                      // so it destroys it.
                                      if (ad) ad->Destroy();
                                  }));
}

void AdsManager::OnInterstitialLoaded(const std::string& unit, std::shared_ptr<sdk::InterstitialAd> ad,
                                      const std::optional<sdk::AdError>& error) {
    // An error counts as a failure even when an ad came with it. The slot is left alone and no
    // retry starts here; a later show or load request has to try again.
    if (!ad || error) {
        if (ad) ad->Destroy();
        Debug::Log(fmt::format("Failed to load ad with ID: {0}, error: {1}", Identifier::Mask(unit),
                               error ? error->ToString() : "no ad"));
        return;
    }
    Debug::Log("Ad loaded successfully with ID: " + Identifier::Mask(unit));
    // Two loads in flight: the one that completes last is kept, and the one it replaces is freed.
    if (_interstitialAd && _interstitialAd != ad) Retire(_interstitialAd);
    _interstitialAd = ad;
    // A raw pointer, because a shared_ptr captured in the ad's own handler would make the ad keep
    // itself alive. It tells FreeIfRetired which ad closed.
    const sdk::FullScreenAd* self = ad.get();
    ReportRevenueAndClicks(*ad, &ADUnits::LowAdID, "INTERSTITIAL");
    ad->OnAdImpressionRecorded += Handover::ToMainThread<>(
        this, [](AdsManager&) { Debug::Log("Interstitial ad recorded an impression."); });
    ad->OnAdFullScreenContentOpened += Handover::ToMainThread<>(
        this, [](AdsManager&) { Debug::Log("Interstitial ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed += Handover::ToMainThread<>(this, [self](AdsManager& m) {
        Debug::Log("Interstitial ad full screen content closed.");
        m.FreeIfRetired(self);
        // If a newer ad took the slot while this one was showing and is ready, this returns
        // without loading.
        m.LoadIADcondition();
        m.ArmTimer();
    });
    ad->OnAdFullScreenContentFailed +=
        Handover::ToMainThread<sdk::AdError>(this, [](AdsManager&, const sdk::AdError& failure) {
            Debug::LogError("Interstitial ad failed to open full screen content with error : " +
                            failure.ToString());
        });
}
