/*
 * Carries the ground that the ad operations stand on: choice of unit ids, start-up, gates,
 * disposal of ads and reporting. Awake settles ADMOB_IDS before Start launches the StartServices
 * coroutine, so loading works with the right set. Ads being replaced go through Retire, and those
 * still on screen wait in retired_ until FreeIfRetired or OnDestroy destroys them. Paid and click
 * events are handed to the main thread, where they become attribution records carrying the unit id
 * and ad type.
 */
#include "services/AdsManager.h"

#include <cctype>
#include <utility>

#include <fmt/format.h>

#include "common/Handover.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/RewardedInterstitialAd.h"
#include "sdk/attribution/SolarEngine.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "services/AdPurchaseStatus.h"
#include "services/AppOpenAdController.h"
#include "services/CustomTimer.h"

using engine::Debug;

// Each static is paired with a reset to its start value, so one run's flag, pending reward or
// extra conditions do not reach the next after a statics reset.
bool AdsManager::isFirebaseInitialized = false;
ENGINE_RESET_STATIC(AdsManager::isFirebaseInitialized, false);
AdsManager::RewardAfterAd AdsManager::notifyReward;
ENGINE_RESET_STATIC(AdsManager::notifyReward, OwnedAction());
ReadyConditions AdsManager::ExtraInterstitialReadyConditions;
ENGINE_RESET_STATIC(AdsManager::ExtraInterstitialReadyConditions, ReadyConditions());

namespace {

// A string argument of a call by name (a scene button or Invoke with a text).
template <void (AdsManager::*Method)(const std::string&)>
void AddTextOperation(engine::MethodTable<AdsManager>& m, const std::string& name) {
    m.AddCall(
        name,
        [](AdsManager& manager, const engine::Arg& arg) {
            (manager.*Method)(engine::ArgAs<std::string>(arg));
        },
        true);
}

}  // namespace

// Registers operations under the text that scene buttons and Invoke use. The strings are the
// contract: renaming a C++ method must leave its string alone, or calls by the old name no longer
// find it.
void AdsManager::Methods(engine::MethodTable<AdsManager>& m) {
    m.Add("LoadBannnerRightCondition", &AdsManager::LoadBannnerRightCondition);
    m.Add("ShowAd_BannerRightView", &AdsManager::ShowAd_BannerRightView);
    m.Add("HidAd_BannerRightView", &AdsManager::HidAd_BannerRightView);
    m.Add("LoadBannnerCondition", &AdsManager::LoadBannnerCondition);
    m.Add("ShowAd_BannerLeftView", &AdsManager::ShowAd_BannerLeftView);
    m.Add("HidAd_BannerLeftView", &AdsManager::HidAd_BannerLeftView);
    m.Add("LoadAd_BannerMedium", &AdsManager::LoadAd_BannerMedium);
    m.Add("ShowAd_BannerMediumView", &AdsManager::ShowAd_BannerMediumView);
    m.Add("HidAd_BannerMediumView", &AdsManager::HidAd_BannerMediumView);
    m.Add("LoadAd_BannerBottomCenter", &AdsManager::LoadAd_BannerBottomCenter);
    m.Add("ShowAd_BannerBottomCenter", &AdsManager::ShowAd_BannerBottomCenter);
    m.Add("HideAd_BannerBottomCenter", &AdsManager::HideAd_BannerBottomCenter);
    m.Add("DestroyBannerLeftView", &AdsManager::DestroyBannerLeftView);
    m.Add("DestroyBannerRightView", &AdsManager::DestroyBannerRightView);
    m.Add("DestroyBannerMediumView", &AdsManager::DestroyBannerMediumView);
    m.Add("DestroyBannerBottomCenter", &AdsManager::DestroyBannerBottomCenter);
    m.Add("ShowInterstitialAd", &AdsManager::ShowInterstitialAd);
    m.Add("AlternateCall", &AdsManager::AlternateCall);
    m.Add("LoadIADcondition", &AdsManager::LoadIADcondition);
    m.Add("ShowRad", &AdsManager::ShowRad);
    m.Add("showIRAD", &AdsManager::showIRAD);
    m.Add("LoadRewardVideoCondition", &AdsManager::LoadRewardVideoCondition);
    m.Add("LoadRewardedIADcondition", &AdsManager::LoadRewardedIADcondition);
    m.Add("DestroyRAD", &AdsManager::DestroyRAD);
    m.Add("DestroyRIAD", &AdsManager::DestroyRIAD);
    m.Add("ShowAppOpen", &AdsManager::ShowAppOpen);
    m.Add("TurnOffLoading", &AdsManager::TurnOffLoading);
    // Goes through a lambda that drops the argument, unlike the plain member pointers above.
    m.AddCall("FetchDataAsync", [](AdsManager& manager, const engine::Arg&) { manager.FetchDataAsync(); });
    AddTextOperation<&AdsManager::LoadAd_BannerRight>(m, "LoadAd_BannerRight");
    AddTextOperation<&AdsManager::LoadAd_BannerLeft>(m, "LoadAd_BannerLeft");
    AddTextOperation<&AdsManager::LoadInterstitialAd>(m, "LoadInterstitialAd");
    AddTextOperation<&AdsManager::LoadRAD>(m, "LoadRAD");
    AddTextOperation<&AdsManager::LoadRIAD>(m, "LoadRIAD");
    AddTextOperation<&AdsManager::Log_FB_Event>(m, "Log_FB_Event");
}

// ---------------------------------------------------------------- life

void AdsManager::Awake() {
    if (EnableTestAds) {
        ADMOB_IDS = ADMOB_TEST_IDS;
        Debug::logEnabled = true;
    } else {
        // Builds with the live units are silent: every debug line of the app goes with this switch.
        Debug::logEnabled = false;
        ADMOB_IDS = ADMOB_ACTUAL_IDS;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
}

// The scene-change handler holds an engine reference rather than a bare this, and checks it on
// each call, so a late event finds null instead of a destroyed manager.
void AdsManager::Start() {
    engine::Ref<AdsManager> self(this);
    sceneChangedSubscription_ =
        engine::SceneManager::activeSceneChanged.Add([self](const std::string&, engine::Scene*) {
            if (AdsManager* manager = self.get()) manager->OnActiveSceneChanged();
        });
    StartCoroutine(StartServices());
}

// Unsubscribes first, then destroys the current ads and the retired ones, including any still on
// screen.
void AdsManager::OnDestroy() {
    engine::SceneManager::activeSceneChanged.Remove(sceneChangedSubscription_);
    // The SDK keeps every ad that is not destroyed; a manager that goes takes its ads with it.
    for (auto* view : {&_BannerRightView, &_BannerMediumView, &_BannerBottomCenter, &_BannerLeftView})
        if (*view) (*view)->Destroy();
    if (_interstitialAd) _interstitialAd->Destroy();
    if (_RAD) _RAD->Destroy();
    if (_RIAD) _RIAD->Destroy();
    for (const auto& ad : retired_) ad->Destroy();
}

// ---------------------------------------------------------------- gates and helpers

bool AdsManager::Rgate() const {
    return AdPurchaseStatus::isAdsAvailable();
}

// Stricter than Rgate: besides the remove-ads flag being 0, the manager must be initialized and
// AdsController set.
bool AdsManager::RICgates() const {
    return Rgate() && isAdsManagerInitialized && AdsController;
}

// Restarts the timer from zero, so arming it again during a wait extends that wait. TurnOffLoading
// replaces whatever action the timer held; without a timer the call does nothing.
void AdsManager::ArmTimer() {
    CustomTimer* t = timer.get();
    if (!t) return;
    engine::Ref<AdsManager> self(this);
    t->elapsedTime = 0.0f;
    t->isRunning = true;
    t->customAction = [self] {
        if (AdsManager* manager = self.get()) manager->TurnOffLoading();
    };
}

// Takes an ad out of use. A null pointer is accepted, so callers can pass an empty slot. Holding
// the shared pointer in retired_ keeps the ad alive after its slot is refilled.
void AdsManager::Retire(const std::shared_ptr<sdk::FullScreenAd>& ad) {
    if (!ad) return;
    // An ad on screen is the user's: destroying it would swallow its reward and its close.
    if (ad->IsOnScreen())
        retired_.push_back(ad);
    else
        ad->Destroy();
}

// Matches by address, so the close of an ad that was never retired changes nothing. Destroy runs
// before the entry is erased, while the list still owns the ad.
void AdsManager::FreeIfRetired(const sdk::FullScreenAd* closed) {
    std::erase_if(retired_, [closed](const std::shared_ptr<sdk::FullScreenAd>& ad) {
        if (ad.get() != closed) return false;
        ad->Destroy();
        return true;
    });
}

void AdsManager::MarkAppOpenHeldBack() {
    // Without an app-open controller there is nothing to hold back.
    if (AppOpenAdController* appOpen = AppOpenAdController::Instance.get()) appOpen->AdShowing = true;
}

// ---------------------------------------------------------------- other operations

void AdsManager::ShowAppOpen() {
    if (!Rgate()) return;
    if (AppOpenAdController* appOpen = AppOpenAdController::Instance.get()) appOpen->ShowAppOpenAd();
}

void AdsManager::Log_FB_Event(const std::string& s) {
    // Events logged before Firebase is ready are dropped, not queued.
    if (!isFirebaseInitialized) return;
    sdk::FirebaseAnalytics::LogEvent(s);
}

void AdsManager::TrackAdImpression(const sdk::AdValue& adValue, const std::string& adUnitId,
                                   const std::string& adFormat) {
    sdk::ImpressionAttributes attributes;
    // The attribution peer expects these fixed texts whatever network or currency served the ad.
    attributes.ad_platform = "admob";
    attributes.mediation_platform = "admob";
    attributes.ad_appid = "";
    attributes.ad_id = adUnitId;
    attributes.ad_type = static_cast<int>(GetSolarAdType(adFormat));
    // Single precision on purpose: it is the value the peer has always received.
    const float ecpm = static_cast<float>(adValue.Value) / 1000.0f;
    // AdMob reports the value in micros for one impression, so dividing by 1000 gives revenue per
    // thousand impressions: 2500 micros is 0.0025 for one and 2.5 for a thousand.
    attributes.ad_ecpm = static_cast<double>(ecpm);
    attributes.currency_type = "USD";
    attributes.is_rendered = true;
    sdk::SolarEngine::TrackAdImpression(attributes);
}

// Wires one ad's paid and click events to the trackers. The unit is a pointer to a member, so the
// id is read from ADMOB_IDS when the event arrives. The texts are captured as bare pointers and
// must outlive the ad's handlers, as string literals do. A null clickedLine or paidPattern skips
// only the log line; tracking still happens.
void AdsManager::ReportRevenueAndClicks(sdk::Ad& ad, std::string ADUnits::*unit, const char* adFormat,
                                        const char* clickedLine, const char* paidPattern) {
    ad.OnAdPaid += Handover::ToMainThread<sdk::AdValue>(
        this, [unit, adFormat, paidPattern](AdsManager& m, const sdk::AdValue& value) {
            // The pattern is parsed at run time, so a malformed one throws here instead of failing
            // the build. Its arguments are the value, then the currency code.
            if (paidPattern && m.LoggingEnabled)
                Debug::Log(fmt::format(fmt::runtime(paidPattern), value.Value, value.CurrencyCode));
            m.TrackAdImpression(value, m.ADMOB_IDS.*unit, adFormat);
        });
    ad.OnAdClicked += Handover::ToMainThread<>(this, [unit, adFormat, clickedLine](AdsManager& m) {
        if (clickedLine && m.LoggingEnabled) Debug::Log(clickedLine);
        m.TrackAdClick(m.ADMOB_IDS.*unit, adFormat);
    });
}

void AdsManager::TrackAdClick(const std::string& adUnitId, const std::string& adFormat) {
    sdk::AdClickAttributes attributes;
    attributes.ad_platform = "admob";
    attributes.ad_type = static_cast<int>(GetSolarAdType(adFormat));
    attributes.ad_id = adUnitId;
    attributes.mediation_platform = "admob";
    attributes.checkId = "123";
    sdk::SolarEngine::TrackAdClick(attributes);
}

// Ignores case but needs the full word: "Banner" gives Banner_Ads, while "rewarded interstitial"
// without the underscore gives Other.
AdsManager::AdType AdsManager::GetSolarAdType(const std::string& format) {
    std::string upper = format;
    // The unsigned char cast matters, as std::toupper is undefined for negative values other than
    // EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "BANNER") return AdType::Banner_Ads;
    if (upper == "INTERSTITIAL") return AdType::Interstitial_Ads;
    if (upper == "REWARDED") return AdType::Rewarded_Video_Ads;
    if (upper == "REWARDED_INTERSTITIAL") return AdType::Full_Screen_Videos;
    if (upper == "APPOPEN") return AdType::AppOpen_Ads;
    return AdType::Other;
}
