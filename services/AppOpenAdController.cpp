#include "services/AppOpenAdController.h"

#include "common/GameFacts.h"
#include "common/Handover.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"
#include "sdk/ads/AppOpenAd.h"
#include "services/AdPurchaseStatus.h"
#include "services/AdsManager.h"

using engine::Debug;

engine::Ref<AppOpenAdController> AppOpenAdController::Instance;
ENGINE_RESET_STATIC(AppOpenAdController::Instance, nullptr);

namespace {
constexpr int kAdLifetimeHours = 4;
}  // namespace

void AppOpenAdController::Methods(engine::MethodTable<AppOpenAdController>& m) {
    m.Add("LoadAppOpenAd", &AppOpenAdController::LoadAppOpenAd);
    m.Add("ShowAppOpenAd", &AppOpenAdController::ShowAppOpenAd);
}

void AppOpenAdController::Awake() {
    Instance = this;
}

void AppOpenAdController::OnDestroy() {
    if (appOpenAd_) appOpenAd_->Destroy();
}

void AppOpenAdController::OnApplicationPause(bool paused) {
    covered_ = paused;
    if (paused) return;
    if (bannerAfterCover_) {
        bannerAfterCover_ = false;
        ShowTopBanner();
    }
    OnAppForeground();
}

void AppOpenAdController::ShowTopBanner() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const bool parkingJam = scene && scene->name() == GameFacts::kParkingJamScene;
    if (AdsManager* manager = handler.get(); manager && !parkingJam) manager->ShowAd_BannerRightView();
}

void AppOpenAdController::OnAppForeground() {
    if (AdShowing) {
        AdShowing = false;
        return;
    }
    // Set before the show, so that the ad's own return clears it; left set when nothing could be shown.
    AdShowing = true;
    if (IsAdAvailable()) ShowAppOpenAd();
}

bool AppOpenAdController::IsAdAvailable() const {
    return appOpenAd_ && appOpenAd_->CanShowAd() && engine::Clock::Now() < _expireTime;
}

void AppOpenAdController::LoadAppOpenAd() {
    if (!AdPurchaseStatus::isAdsAvailable()) return;
    if (appOpenAd_) {
        appOpenAd_->Destroy();
        appOpenAd_.reset();
    }
    Debug::Log("Loading the app open ad.");
    using Ad = std::shared_ptr<sdk::AppOpenAd>;
    using Error = std::optional<sdk::AdError>;
    sdk::AppOpenAd::Load(
        _adUnitId, sdk::AdRequest{},
        Handover::ToMainThread<Ad, Error>(
            this, [](AppOpenAdController& c, const Ad& ad, const Error& error) { c.OnAdLoaded(ad, error); },
            [](const Ad& ad, const Error&) {
                if (ad) ad->Destroy();
            }));
}

void AppOpenAdController::OnAdLoaded(std::shared_ptr<sdk::AppOpenAd> ad,
                                     const std::optional<sdk::AdError>& error) {
    if (!ad || error) {
        if (ad) ad->Destroy();
        Debug::LogError("app open ad failed to load an ad with error : " +
                        (error ? error->ToString() : "no ad"));
        return;
    }
    Debug::Log("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
    // Saturated: a clock within four hours of the calendar's end keeps the ad until that end.
    _expireTime = engine::Clock::Now().AddSaturated(engine::TimeSpan::FromHours(kAdLifetimeHours));
    if (appOpenAd_ && appOpenAd_ != ad) appOpenAd_->Destroy();
    appOpenAd_ = ad;
    ad->OnAdPaid +=
        Handover::ToMainThread<sdk::AdValue>(this, [](AppOpenAdController& c, const sdk::AdValue& value) {
            if (AdsManager* manager = c.handler.get())
                manager->TrackAdImpression(value, c._adUnitId, "APPOPEN");
        });
    ad->OnAdImpressionRecorded += Handover::ToMainThread<>(
        this, [](AppOpenAdController&) { Debug::Log("App open ad recorded an impression."); });
    ad->OnAdClicked += Handover::ToMainThread<>(this, [](AppOpenAdController& c) {
        Debug::Log("App open ad was clicked.");
        if (AdsManager* manager = c.handler.get()) manager->TrackAdClick(c._adUnitId, "APPOPEN");
    });
    ad->OnAdFullScreenContentOpened += Handover::ToMainThread<>(
        this, [](AppOpenAdController&) { Debug::Log("App open ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed += Handover::ToMainThread<>(this, [](AppOpenAdController& c) {
        c.LoadAppOpenAd();
        // Under another full-screen ad the banner would show beneath it; it comes back with the app.
        if (c.covered_)
            c.bannerAfterCover_ = true;
        else
            c.ShowTopBanner();
        Debug::Log("App open ad full screen content closed.");
    });
    ad->OnAdFullScreenContentFailed +=
        Handover::ToMainThread<sdk::AdError>(this, [](AppOpenAdController& c, const sdk::AdError& failure) {
            Debug::LogError("App open ad failed to open full screen content with error : " +
                            failure.ToString());
            c.LoadAppOpenAd();
        });
}

void AppOpenAdController::ShowAppOpenAd() {
    if (!AdPurchaseStatus::isAdsAvailable()) return;
    // The expiry is the foreground rule's business, not the show's.
    if (!appOpenAd_ || !appOpenAd_->CanShowAd()) {
        Debug::LogError("App open ad is not ready yet.");
        return;
    }
    if (AdsManager* manager = handler.get()) {
        manager->HidAd_BannerLeftView();
        manager->HidAd_BannerRightView();
        manager->HidAd_BannerMediumView();
    }
    Debug::Log("Showing app open ad.");
    appOpenAd_->Show();
}
