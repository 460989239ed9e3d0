#include "content/services/AdsManagerContent.h"

#include "content/services/CrossPromotionContent.h"
#include "content/ui/Widgets.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdController.h"
#include "services/CustomTimer.h"
#include "services/GDPRConsentMessage.h"
#include "services/LoadingAds.h"
#include "services/LowMemoryTrigger.h"
#include "services/Pelt_FirebaseHandler.h"
#include "services/VelmoCPManager.h"

namespace content {

// Fake identifiers: no network knows them. Each ends in its own four digits, which is what logs show.
const char* const kAdsSwitchKey = "test_ads_switch_0001";

namespace {

constexpr const char* kAttributionAppKey = "0123456789abcdef";
constexpr const char* kTestAppOpenUnit = "test-unit-app-open-0108";

ADUnits TestUnits() {
    ADUnits units;
    units.ADMOB_APP_ID = "test-app-id-0100";
    units.LowBannerAdID = "test-unit-banner-top-left-0101";
    units.LowBanner2AdID = "test-unit-banner-top-0102";
    units.ADMOD_SmallBannerBottomCenter_IDs = "test-unit-banner-bottom-0103";
    units.ADMOB_MediumBanner_IDs = "test-unit-mrec-0104";
    units.LowAdID = "test-unit-interstitial-0105";
    units.LowIRADAdID = "test-unit-rewarded-interstitial-0106";
    units.LowRADAdID = "test-unit-rewarded-0107";
    return units;
}

ADUnits LiveUnits() {
    ADUnits units;
    units.ADMOB_APP_ID = "fake-live-app-id-0200";
    units.LowBannerAdID = "fake-live-banner-top-left-0201";
    units.LowBanner2AdID = "fake-live-banner-top-0202";
    units.ADMOD_SmallBannerBottomCenter_IDs = "fake-live-banner-bottom-0203";
    units.ADMOB_MediumBanner_IDs = "fake-live-mrec-0204";
    units.LowAdID = "fake-live-interstitial-0205";
    units.LowIRADAdID = "fake-live-rewarded-interstitial-0206";
    units.LowRADAdID = "fake-live-rewarded-0207";
    return units;
}

// Over every scene's UI.
constexpr int kPanelSortingOrder = 1000;

}  // namespace

void BuildAdsManager(engine::Scene& scene) {
    // Awake must see the settings, as it does for a scene loaded from its file.
    engine::Engine& engine = engine::Engine::Get();
    engine.BeginDeferredActivation();

    engine::GameObject& root = scene.CreateObject("AdsManager");
    root.AddComponent<engine::Canvas>()->sortingOrder = kPanelSortingOrder;
    auto* manager = root.AddComponent<AdsManager>();
    manager->EnableTestAds = true;
    manager->LoggingEnabled = true;
    manager->AdsSwitch = kAdsSwitchKey;
    manager->SolarEngineAppKey = kAttributionAppKey;
    manager->ADMOB_TEST_IDS = TestUnits();
    manager->ADMOB_ACTUAL_IDS = LiveUnits();

    // Full-screen panels: while one is up it takes every tap, as the panels of a phone's ad layer do.
    engine::GameObject& loading = ui::Cover(root, "loading", false);
    auto* loadingAds = loading.AddComponent<LoadingAds>();
    loadingAds->handler = manager;
    loadingAds->MediumBanner = true;
    manager->loading = &loading;
    manager->LoadingPanel = &ui::Cover(root, "LoadingPanel", false);
    manager->RewardWindow = &ui::Cover(root, "RewardWindow", false);
    manager->timer = scene.CreateObject("Timer", &root).AddComponent<CustomTimer>();

    auto* appOpen = scene.CreateObject("AppOpenAdController", &root).AddComponent<AppOpenAdController>();
    appOpen->_adUnitId = kTestAppOpenUnit;
    appOpen->handler = manager;

    scene.CreateObject("GDPRConsent", &root).AddComponent<GDPRConsentMessage>();
    scene.CreateObject("FirebaseHandler", &root).AddComponent<Pelt_FirebaseHandler>();
    scene.CreateObject("LowMemoryTrigger", &root).AddComponent<LowMemoryTrigger>()->AdsManager = manager;

    engine.EndDeferredActivation();
}

void BuildStartupPersistentObjects() {
    engine::Scene& persistent = engine::SceneManager::PersistentScene();
    BuildAdsManager(persistent);
    // Without a feed address the manager could fetch nothing, and its empty slots would only make every tile
    // draw a slot from the run's random numbers: the scene's seeded play stays as it is without it.
    if (!VelmoCPManager::feedBaseUrl.empty()) BuildCrossPromotionManager(persistent);
}

bool StartupServicesSettled() {
    const AdsManager* manager = engine::FindObjectOfType<AdsManager>();
    if (!manager) return true;
    const bool analyticsDecided = AdsManager::isFirebaseInitialized ||
                                  (manager->dependencyStatus != sdk::DependencyStatus::Available &&
                                   manager->dependencyStatus != sdk::DependencyStatus::UnavailableOther);
    return manager->isAdsManagerInitialized && analyticsDecided;
}

}  // namespace content
