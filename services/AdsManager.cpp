#include "services/AdsManager.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <utility>

#include "common/Handover.h"
#include "engine/Debug.h"
#include "engine/MainThreadQueue.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/TimeSpan.h"
#include "sdk/Identifier.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/RewardedInterstitialAd.h"
#include "sdk/attribution/SolarEngine.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "services/AdPurchaseStatus.h"
#include "services/AppOpenAdController.h"
#include "services/CustomTimer.h"
#include "services/LoadingAds.h"

using engine::Debug;
using sdk::Identifier;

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
    m.AddCall("FetchDataAsync", [](AdsManager& manager, const engine::Arg&) { manager.FetchDataAsync(); });
    AddTextOperation<&AdsManager::LoadAd_BannerRight>(m, "LoadAd_BannerRight");
    AddTextOperation<&AdsManager::LoadAd_BannerLeft>(m, "LoadAd_BannerLeft");
    AddTextOperation<&AdsManager::LoadInterstitialAd>(m, "LoadInterstitialAd");
    AddTextOperation<&AdsManager::LoadRAD>(m, "LoadRAD");
    AddTextOperation<&AdsManager::LoadRIAD>(m, "LoadRIAD");
    AddTextOperation<&AdsManager::Log_FB_Event>(m, "Log_FB_Event");
}

// ---------------------------------------------------------------- life and start-up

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

void AdsManager::Start() {
    engine::Ref<AdsManager> self(this);
    sceneChangedSubscription_ =
        engine::SceneManager::activeSceneChanged.Add([self](const std::string&, engine::Scene*) {
            if (AdsManager* manager = self.get()) manager->OnActiveSceneChanged();
        });
    StartCoroutine(StartServices());
}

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

void AdsManager::OnActiveSceneChanged() {
    engine::Time::timeScale = 1.0f;
    Invoke("TurnOffLoading", 1.0f);
}

void AdsManager::TurnOffLoading() {
    if (engine::GameObject* panel = LoadingPanel.get()) panel->SetActive(false);
}

engine::Routine AdsManager::StartServices() {
    co_await engine::WaitForSeconds(2.5f);
    // The advertising SDK does not wait for attribution: both start in this frame.
    InitializeAttribution();
    engine::Ref<AdsManager> self(this);
    sdk::FirebaseApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [self](const sdk::Task<sdk::DependencyStatus>& task) {
            if (AdsManager* manager = self.get()) manager->OnDependencyStatus(task.Result());
        });
}

void AdsManager::InitializeAttribution() {
    Debug::Log("Initializing Solar Engine");
    sdk::SolarEngine::PreInitialize(SolarEngineAppKey);
    sdk::SolarEngineConfig config;
    config.logEnabled = true;
    // The attribution SDK calls back on a thread of its own; the debug log belongs to the main thread.
    config.initCompletedCallback = [](int code) {
        engine::MainThreadQueue::Post(
            [code] { Debug::Log(fmt::format("Solar Engine initialized with code: {0}", code)); });
    };
    sdk::RemoteConfigOptions remoteConfig;
    remoteConfig.enable = true;
    remoteConfig.mergeType = sdk::RemoteConfigMergeType::ByDefault;
    sdk::SolarEngine::Initialize(SolarEngineAppKey, config, remoteConfig);
}

void AdsManager::OnDependencyStatus(sdk::DependencyStatus status) {
    dependencyStatus = status;
    if (status != sdk::DependencyStatus::Available) {
        // Without the platform the switch keeps its safe value and ads start all the same.
        AdsController = true;
        InitializeAdsSdk();
        return;
    }
    engine::Ref<AdsManager> self(this);
    sdk::FirebaseRemoteConfig::DefaultInstance()
        .SetDefaultsAsync(std::map<std::string, bool>{{AdsSwitch, true}})
        .ContinueWithOnMainThread([self](const sdk::Task<void>&) {
            if (!self) return;
            Debug::Log("RemoteConfig configured and ready!");
            isFirebaseInitialized = true;
        });
    FetchDataAsync();
}

sdk::Task<void> AdsManager::FetchDataAsync() {
    Debug::Log("Fetching data...");
    sdk::Task<void> task = sdk::FirebaseRemoteConfig::DefaultInstance().FetchAsync(engine::TimeSpan::Zero());
    engine::Ref<AdsManager> self(this);
    task.ContinueWithOnMainThread([self](const sdk::Task<void>& done) {
        if (AdsManager* manager = self.get()) manager->OnFetchComplete(done);
    });
    return task;
}

void AdsManager::OnFetchComplete(const sdk::Task<void>& task) {
    if (task.IsCanceled())
        Debug::Log("Fetch canceled.");
    else if (task.IsFaulted())
        Debug::Log("Fetch encountered an error.");
    else
        Debug::Log("Fetch completed successfully!");

    auto& remoteConfig = sdk::FirebaseRemoteConfig::DefaultInstance();
    const sdk::ConfigInfo info = remoteConfig.Info();
    switch (info.LastFetchStatus) {
        case sdk::FetchStatus::Success: {
            const engine::DateTime fetchTime = info.FetchTime;
            engine::Ref<AdsManager> self(this);
            remoteConfig.ActivateAsync().ContinueWithOnMainThread([self, fetchTime](const sdk::Task<bool>&) {
                AdsManager* manager = self.get();
                if (!manager) return;
                Debug::Log(
                    fmt::format("Remote data loaded and ready (last fetch time {0}).", fetchTime.ToString()));
                // Without a fetched value the switch keeps its default, also while the defaults are still
                // being stored (a value that is in neither reads false).
                const sdk::ConfigValue value =
                    sdk::FirebaseRemoteConfig::DefaultInstance().GetValue(manager->AdsSwitch);
                manager->AdsController =
                    value.Source == sdk::ValueSource::RemoteValue ? value.BooleanValue : true;
                manager->InitializeAdsSdk();
            });
            return;
        }
        case sdk::FetchStatus::Failure:
            if (info.LastFetchFailureReason == sdk::FetchFailureReason::Throttled)
                Debug::Log("Fetch throttled until " + info.ThrottledEndTime.ToString());
            else if (info.LastFetchFailureReason == sdk::FetchFailureReason::Error)
                Debug::Log("Fetch failed for unknown reason");
            break;
        case sdk::FetchStatus::Pending:
            Debug::Log("Latest Fetch call still pending.");
            break;
    }
    AdsController = true;
    InitializeAdsSdk();
}

void AdsManager::InitializeAdsSdk() {
    // Whichever path of the start-up got here, the SDK starts once per run.
    if (adsSdkStarted_) return;
    adsSdkStarted_ = true;
    Debug::Log("Initializing the mobile ads SDK.");
    sdk::MobileAds::Initialize(Handover::ToMainThread<sdk::InitializationStatus>(
        this, [](AdsManager& manager, const sdk::InitializationStatus& status) {
            manager.OnAdsSdkInitialized(status);
        }));
}

void AdsManager::OnAdsSdkInitialized(const sdk::InitializationStatus& status) {
    for (const auto& [name, adapter] : status.GetAdapterStatusMap()) {
        if (adapter.InitializationState == sdk::AdapterState::NotReady) {
            Debug::Log("Adapter: " + name + " not ready.");
        } else {
            FirstLoads();
            Debug::Log("Adapter: " + name + " is initialized.");
        }
    }
}

void AdsManager::FirstLoads() {
    isAdsManagerInitialized = true;
    if (AdPurchaseStatus::isAdsAvailable()) {
        LoadAd_BannerMedium();
        LoadBannnerRightCondition();
        AppOpenAdController* appOpen = AppOpenAdController::Instance.get();
        if (appOpen) appOpen->LoadAppOpenAd();
        // The banner loads honour the remote switch, so the line tells only of loads that were made.
        if (AdsController && appOpen)
            Debug::Log("Requested the banner, medium rectangle and app-open loads.");
    }
    LoadRewardVideoCondition();
    LoadRewardedIADcondition();
}

// ---------------------------------------------------------------- gates and helpers

bool AdsManager::Rgate() const {
    return AdPurchaseStatus::isAdsAvailable();
}

bool AdsManager::RICgates() const {
    return Rgate() && isAdsManagerInitialized && AdsController;
}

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

void AdsManager::Retire(const std::shared_ptr<sdk::FullScreenAd>& ad) {
    if (!ad) return;
    // An ad on screen is the user's: destroying it would swallow its reward and its close.
    if (ad->IsOnScreen())
        retired_.push_back(ad);
    else
        ad->Destroy();
}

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

// ---------------------------------------------------------------- banners

void AdsManager::LoadBannnerRightCondition() {
    if (!RICgates()) return;
    LoadAd_BannerRight(ADMOB_IDS.LowBanner2AdID);
}

void AdsManager::LoadAd_BannerRight(const std::string& adUnitID) {
    if (!RICgates()) return;
    if (_BannerRightView) {
        _BannerRightView->Destroy();
        _BannerRightView.reset();
    }
    _BannerRightView = sdk::BannerView::Create(
        adUnitID, sdk::AdSize::AnchoredAdaptive(sdk::AdSize::FullWidth, sdk::AdSize::Orientation::Current),
        sdk::AdPosition::Top);
    _BannerRightView->OnBannerAdLoadFailed += Handover::ToMainThread<sdk::LoadAdError>(
        this, [adUnitID](AdsManager&, const sdk::LoadAdError& error) {
            Debug::Log(fmt::format("Banner Right failed with ID: {0}, error: {1}", Identifier::Mask(adUnitID),
                                   error.ToString()));
        });
    _BannerRightView->OnAdFullScreenContentClosed += Handover::ToMainThread<>(
        this, [](AdsManager&) { Debug::Log("Banner Right full screen content closed."); });
    _BannerRightView->OnAdPaid +=
        Handover::ToMainThread<sdk::AdValue>(this, [](AdsManager& m, const sdk::AdValue& value) {
            m.TrackAdImpression(value, m.ADMOB_IDS.LowBanner2AdID, "BANNER");
        });
    _BannerRightView->OnAdClicked += Handover::ToMainThread<>(
        this, [](AdsManager& m) { m.TrackAdClick(m.ADMOB_IDS.LowBanner2AdID, "BANNER"); });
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
    if (!_BannerMediumView) {
        Debug::Log("Creating banner view");
        _BannerMediumView = sdk::BannerView::Create(
            ADMOB_IDS.ADMOB_MediumBanner_IDs, sdk::AdSize::MediumRectangle(), sdk::AdPosition::BottomLeft);
        _BannerMediumView->OnAdPaid +=
            Handover::ToMainThread<sdk::AdValue>(this, [](AdsManager& m, const sdk::AdValue& value) {
                m.TrackAdImpression(value, m.ADMOB_IDS.ADMOB_MediumBanner_IDs, "BANNER");
            });
        _BannerMediumView->OnAdClicked += Handover::ToMainThread<>(
            this, [](AdsManager& m) { m.TrackAdClick(m.ADMOB_IDS.ADMOB_MediumBanner_IDs, "BANNER"); });
    }
    Debug::Log("Loading banner ad.");
    _BannerMediumView->LoadAd(sdk::AdRequest{});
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
    if (!_BannerBottomCenter) {
        Debug::Log("Creating banner view");
        _BannerBottomCenter = sdk::BannerView::Create(
            ADMOB_IDS.ADMOD_SmallBannerBottomCenter_IDs,
            sdk::AdSize::AnchoredAdaptive(sdk::AdSize::FullWidth, sdk::AdSize::Orientation::Portrait),
            sdk::AdPosition::Bottom);
        _BannerBottomCenter->OnAdPaid +=
            Handover::ToMainThread<sdk::AdValue>(this, [](AdsManager& m, const sdk::AdValue& value) {
                m.TrackAdImpression(value, m.ADMOB_IDS.ADMOD_SmallBannerBottomCenter_IDs, "BANNER");
            });
        _BannerBottomCenter->OnAdClicked += Handover::ToMainThread<>(this, [](AdsManager& m) {
            m.TrackAdClick(m.ADMOB_IDS.ADMOD_SmallBannerBottomCenter_IDs, "BANNER");
        });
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

// ---------------------------------------------------------------- interstitial

void AdsManager::ShowInt(FuncAfterInterstitial afterLoading, bool IsTimeScaled) {
    engine::GameObject* panel = loading.get();
    LoadingAds* sequence = panel ? panel->GetComponent<LoadingAds>() : nullptr;
    if (!sequence) {
        // Nothing can run the sequence; the caller still gets its continuation rather than waiting forever.
        Debug::LogWarning("The interstitial loading panel is missing; running the continuation at once.");
        afterLoading();
        return;
    }
    sequence->IsTimeScaled = IsTimeScaled;
    LoadingAds::Notify = std::move(afterLoading);
    sequence->Begin();
}

void AdsManager::AlternateCall() {
    if (!Rgate() || !AdsController) return;
    MarkAppOpenHeldBack();
    ShowInterstitialAd();
}

void AdsManager::ShowInterstitialAd() {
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
    if (_interstitialAd && _interstitialAd->CanShowAd()) return;
    LoadInterstitialAd(ADMOB_IDS.LowAdID);
}

void AdsManager::LoadInterstitialAd(const std::string& adUnitID) {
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
                                      if (ad) ad->Destroy();
                                  }));
}

void AdsManager::OnInterstitialLoaded(const std::string& unit, std::shared_ptr<sdk::InterstitialAd> ad,
                                      const std::optional<sdk::AdError>& error) {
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
    const sdk::FullScreenAd* self = ad.get();
    ad->OnAdPaid += Handover::ToMainThread<sdk::AdValue>(this, [](AdsManager& m, const sdk::AdValue& value) {
        m.TrackAdImpression(value, m.ADMOB_IDS.LowAdID, "INTERSTITIAL");
    });
    ad->OnAdImpressionRecorded += Handover::ToMainThread<>(
        this, [](AdsManager&) { Debug::Log("Interstitial ad recorded an impression."); });
    ad->OnAdClicked += Handover::ToMainThread<>(
        this, [](AdsManager& m) { m.TrackAdClick(m.ADMOB_IDS.LowAdID, "INTERSTITIAL"); });
    ad->OnAdFullScreenContentOpened += Handover::ToMainThread<>(
        this, [](AdsManager&) { Debug::Log("Interstitial ad full screen content opened."); });
    ad->OnAdFullScreenContentClosed += Handover::ToMainThread<>(this, [self](AdsManager& m) {
        Debug::Log("Interstitial ad full screen content closed.");
        m.FreeIfRetired(self);
        m.LoadIADcondition();
        m.ArmTimer();
    });
    ad->OnAdFullScreenContentFailed +=
        Handover::ToMainThread<sdk::AdError>(this, [](AdsManager&, const sdk::AdError& failure) {
            Debug::LogError("Interstitial ad failed to open full screen content with error : " +
                            failure.ToString());
        });
}

// ---------------------------------------------------------------- rewarded formats

void AdsManager::ShowBothRADs(RewardAfterAd r) {
    if (!isAdsManagerInitialized) return;
    if (a == 1) {
        if (IsRewardedInterstitialAdReady()) ShowRIAD(std::move(r));
        return;
    }
    a = 1;
    if (IsRewardedAdReady()) ShowRAD(std::move(r));
}

bool AdsManager::IsShowBothRADsReady() const {
    if (!isAdsManagerInitialized) return false;
    return a == 1 ? IsRewardedInterstitialAdReady() : IsRewardedAdReady();
}

void AdsManager::ShowRAD(RewardAfterAd rewardAfterAd) {
    notifyReward = rewardAfterAd;
    const int request = ++rewardRequests_;
    if (!IsRewardedAdReady()) return;
    if (LoggingEnabled) Debug::Log("Showing rewarded ad.");
    MarkAppOpenHeldBack();
    if (engine::GameObject* panel = LoadingPanel.get()) panel->SetActive(true);
    // The video carries the reward it was shown for: a request made while it plays stores another.
    _RAD->Show(Handover::ToMainThread<sdk::Reward>(
        this, [reward = std::move(rewardAfterAd), request](AdsManager& m, const sdk::Reward&) {
            m.OnRewardEarned(reward, request);
        }));
}

void AdsManager::ShowRIAD(RewardAfterAd _RewardafterAd) {
    notifyReward = _RewardafterAd;
    const int request = ++rewardRequests_;
    if (!IsRewardedInterstitialAdReady()) return;
    MarkAppOpenHeldBack();
    if (engine::GameObject* panel = LoadingPanel.get()) panel->SetActive(true);
    _RIAD->Show(Handover::ToMainThread<sdk::Reward>(
        this, [reward = std::move(_RewardafterAd), request](AdsManager& m, const sdk::Reward&) {
            m.OnRewardEarned(reward, request);
        }));
}

void AdsManager::ShowRad() {
    ShowRAD(nullptr);
}

void AdsManager::showIRAD() {
    ShowRIAD(nullptr);
}

bool AdsManager::IsRewardedAdReady() const {
    return _RAD && _RAD->CanShowAd();
}

bool AdsManager::IsRewardedInterstitialAdReady() const {
    return _RIAD && _RIAD->CanShowAd();
}

void AdsManager::OnRewardEarned(RewardAfterAd reward, int request) {
    ++pendingGrants_;
    if (engine::GameObject* window = RewardWindow.get()) window->SetActive(true);
    StartCoroutine(GrantReward(std::move(reward), request));
}

engine::Routine AdsManager::GrantReward(RewardAfterAd reward, int request) {
    co_await engine::WaitForSeconds(1.0f);
    if (LoggingEnabled) Debug::Log("Granting the reward.");
    // Cleared before it runs: a reward that asks for another video stores that video's reward, which must
    // stay; so must the reward of a newer request.
    if (request == rewardRequests_) notifyReward = nullptr;
    --pendingGrants_;
    reward();
    if (pendingGrants_ > 0) co_return;
    if (engine::GameObject* window = RewardWindow.get()) window->SetActive(false);
}

void AdsManager::LoadRewardVideoCondition() {
    if (!isAdsManagerInitialized || IsRewardedAdReady()) return;
    LoadRAD(ADMOB_IDS.LowRADAdID);
}

void AdsManager::LoadRewardedIADcondition() {
    if (!isAdsManagerInitialized || IsRewardedInterstitialAdReady()) return;
    LoadRIAD(ADMOB_IDS.LowIRADAdID);
}

void AdsManager::LoadRAD(const std::string& adUnitID) {
    if (!isAdsManagerInitialized) return;
    if (_RAD) DestroyRAD();
    using Ad = std::shared_ptr<sdk::RewardedAd>;
    using Error = std::optional<sdk::AdError>;
    sdk::RewardedAd::Load(adUnitID, sdk::AdRequest{},
                          Handover::ToMainThread<Ad, Error>(
                              this,
                              [adUnitID](AdsManager& m, const Ad& ad, const Error& error) {
                                  m.OnRewardedLoaded(adUnitID, ad, error);
                              },
                              [](const Ad& ad, const Error&) {
                                  if (ad) ad->Destroy();
                              }));
}

void AdsManager::LoadRIAD(const std::string& adUnitID) {
    if (_RIAD) DestroyRIAD();
    if (LoggingEnabled) Debug::Log("Loading the rewarded interstitial ad.");
    using Ad = std::shared_ptr<sdk::RewardedInterstitialAd>;
    using Error = std::optional<sdk::AdError>;
    sdk::RewardedInterstitialAd::Load(adUnitID, sdk::AdRequest{},
                                      Handover::ToMainThread<Ad, Error>(
                                          this,
                                          [adUnitID](AdsManager& m, const Ad& ad, const Error& error) {
                                              m.OnRewardedInterstitialLoaded(adUnitID, ad, error);
                                          },
                                          [](const Ad& ad, const Error&) {
                                              if (ad) ad->Destroy();
                                          }));
}

void AdsManager::OnRewardedLoaded(const std::string& unit, std::shared_ptr<sdk::RewardedAd> ad,
                                  const std::optional<sdk::AdError>& error) {
    if (!ad || error) {
        if (ad) ad->Destroy();
        return;
    }
    Debug::Log("Rewarded ad loaded successfully with ID: " + Identifier::Mask(unit));
    if (_RAD && _RAD != ad) Retire(_RAD);
    _RAD = ad;
    const sdk::FullScreenAd* self = ad.get();
    ad->OnAdPaid += Handover::ToMainThread<sdk::AdValue>(this, [](AdsManager& m, const sdk::AdValue& value) {
        m.TrackAdImpression(value, m.ADMOB_IDS.LowRADAdID, "REWARDED");
    });
    ad->OnAdImpressionRecorded += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded ad recorded an impression.");
    });
    ad->OnAdFullScreenContentOpened += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded ad full screen content opened.");
    });
    ad->OnAdClicked += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded ad was clicked.");
        m.TrackAdClick(m.ADMOB_IDS.LowRADAdID, "REWARDED");
    });
    ad->OnAdFullScreenContentClosed += Handover::ToMainThread<>(this, [self](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded ad full screen content closed.");
        m.FreeIfRetired(self);
        m.ArmTimer();
        m.LoadRewardVideoCondition();
    });
    ad->OnAdFullScreenContentFailed +=
        Handover::ToMainThread<sdk::AdError>(this, [](AdsManager& m, const sdk::AdError& failure) {
            m.ArmTimer();
            Debug::LogError("Rewarded ad failed to open full screen content with error : " +
                            failure.ToString());
        });
}

void AdsManager::OnRewardedInterstitialLoaded(const std::string& unit,
                                              std::shared_ptr<sdk::RewardedInterstitialAd> ad,
                                              const std::optional<sdk::AdError>& error) {
    if (!ad || error) {
        if (ad) ad->Destroy();
        return;
    }
    Debug::Log("Rewarded Interstitial ad loaded successfully with ID: " + Identifier::Mask(unit));
    if (_RIAD && _RIAD != ad) Retire(_RIAD);
    _RIAD = ad;
    const sdk::FullScreenAd* self = ad.get();
    ad->OnAdPaid += Handover::ToMainThread<sdk::AdValue>(this, [](AdsManager& m, const sdk::AdValue& value) {
        if (m.LoggingEnabled)
            Debug::Log(
                fmt::format("Rewarded interstitial ad paid {0} {1}.", value.Value, value.CurrencyCode));
        m.TrackAdImpression(value, m.ADMOB_IDS.LowIRADAdID, "REWARDED_INTERSTITIAL");
    });
    ad->OnAdImpressionRecorded += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded interstitial ad recorded an impression.");
    });
    ad->OnAdFullScreenContentOpened += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded interstitial ad full screen content opened.");
    });
    ad->OnAdClicked += Handover::ToMainThread<>(this, [](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded interstitial ad was clicked.");
        m.TrackAdClick(m.ADMOB_IDS.LowIRADAdID, "REWARDED_INTERSTITIAL");
    });
    ad->OnAdFullScreenContentClosed += Handover::ToMainThread<>(this, [self](AdsManager& m) {
        if (m.LoggingEnabled) Debug::Log("Rewarded interstitial ad full screen content closed.");
        m.FreeIfRetired(self);
        m.ArmTimer();
        m.LoadRewardedIADcondition();
    });
    ad->OnAdFullScreenContentFailed +=
        Handover::ToMainThread<sdk::AdError>(this, [](AdsManager& m, const sdk::AdError& failure) {
            m.ArmTimer();
            Debug::LogError("Rewarded interstitial ad failed to open full screen content with error : " +
                            failure.ToString());
        });
}

void AdsManager::DestroyRAD() {
    if (!_RAD) return;
    if (LoggingEnabled) Debug::Log("Destroying rewarded ad.");
    Retire(_RAD);
    ArmTimer();
    _RAD.reset();
}

void AdsManager::DestroyRIAD() {
    if (!_RIAD) return;
    if (LoggingEnabled) Debug::Log("Destroying rewarded interstitial ad.");
    Retire(_RIAD);
    ArmTimer();
    _RIAD.reset();
}

// ---------------------------------------------------------------- other operations

void AdsManager::ShowAppOpen() {
    if (!Rgate()) return;
    if (AppOpenAdController* appOpen = AppOpenAdController::Instance.get()) appOpen->ShowAppOpenAd();
}

void AdsManager::Log_FB_Event(const std::string& s) {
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
    attributes.ad_ecpm = static_cast<double>(ecpm);
    attributes.currency_type = "USD";
    attributes.is_rendered = true;
    sdk::SolarEngine::TrackAdImpression(attributes);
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

AdsManager::AdType AdsManager::GetSolarAdType(const std::string& format) {
    std::string upper = format;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "BANNER") return AdType::Banner_Ads;
    if (upper == "INTERSTITIAL") return AdType::Interstitial_Ads;
    if (upper == "REWARDED") return AdType::Rewarded_Video_Ads;
    if (upper == "REWARDED_INTERSTITIAL") return AdType::Full_Screen_Videos;
    if (upper == "APPOPEN") return AdType::AppOpen_Ads;
    return AdType::Other;
}
