// The advertising manager's start-up: attribution, remote configuration, the advertising SDK and the first
// loads, and its reaction to a change of scene.
#include "services/AdsManager.h"

#include <fmt/format.h>

#include <map>

#include "common/Handover.h"
#include "engine/Debug.h"
#include "engine/MainThreadQueue.h"
#include "engine/Time.h"
#include "engine/time/TimeSpan.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/attribution/SolarEngine.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "services/AdPurchaseStatus.h"
#include "services/AppOpenAdController.h"

using engine::Debug;

void AdsManager::OnActiveSceneChanged() {
    engine::Time::timeScale = 1.0f;
    Invoke("TurnOffLoading", 1.0f);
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
