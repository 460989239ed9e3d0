/*
 * Checks the start-up of the services against time, remote settings, adapters, stored preferences
 * and scene changes. Each test sets the simulators first, then builds the manager and runs the
 * world to a chosen moment, and reads the outcome from the transcript, the debug log and the
 * manager's fields. The tests with a loop make a new world for each case, so settings are made
 * after that world and before Build. The times in the run calls add up from the moment the manager
 * is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Keys.h"
#include "content/services/AdsManagerContent.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transcript.h"
#include "sdk/ads/AdsSimulator.h"
#include "sdk/attribution/AttributionSimulator.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "services/AdsManager.h"
#include "tests/services/ServicesFixture.h"

using sdk::AdsSimulator;
using sdk::FirebaseSimulator;

namespace {

// The order of the "ad load" lines the first loads write.
std::vector<std::string> LoadOrder() {
    std::vector<std::string> loads;
    // The trailing space leaves "loaded" lines out, and the word after it is the format: "load
    // mrec x" gives "mrec".
    for (const auto& detail : ServicesTest::Details("ad"))
        if (detail.rfind("load ", 0) == 0) loads.push_back(detail.substr(5, detail.find(' ', 5) - 5));
    return loads;
}

}  // namespace

TEST_F(ServicesTest, ServicesStartAfterTwoAndAHalfSecondsAndTheFirstLoadsFollowInOrder) {
    Build();
    // Just short of the 2.5 s wait, so not one line of attribution, fetch or ads may exist yet.
    world.RunSeconds(2.4f);
    EXPECT_EQ(Count("attribution", ""), 0);
    EXPECT_EQ(Count("remote", "fetch"), 0);
    EXPECT_EQ(Count("ad", ""), 0);

    // Brings the total to 2.4 + 1.6 = 4.0 s, long enough for the wait, the start-up and the first
    // load requests.
    world.RunSeconds(1.6f);
    EXPECT_GE(TimeOf("attribution", "preinit "), 2.5);
    EXPECT_LT(TimeOf("attribution", "preinit "), 2.6);
    // The transcript carries the key masked down to its last four characters. The whole key is
    // compared through the simulator's fields further down.
    EXPECT_EQ(Count("attribution", "init ***cdef"), 1);
    EXPECT_GT(TimeOf("remote", "fetch"), TimeOf("attribution", "preinit "));
    // The ads wait for the fetch to come back, not just for it to be sent.
    EXPECT_GT(TimeOf("ad", "init"), TimeOf("remote", "fetch success"));
    EXPECT_TRUE(world.Logged("Solar Engine initialized with code: 0"));
    EXPECT_TRUE(world.Logged("RemoteConfig configured and ready!"));
    EXPECT_TRUE(world.Logged("Remote data loaded and ready (last fetch time"));
    EXPECT_TRUE(world.Logged("Adapter: sdk.ads.MobileAds is initialized."));
    EXPECT_EQ(LoadOrder(), (std::vector<std::string>{"mrec", "banner-top", "app-open", "rewarded",
                                                     "rewarded-interstitial"}));
    EXPECT_TRUE(AdsManager::isFirebaseInitialized);
    EXPECT_TRUE(manager->AdsController);

    using sdk::AttributionSimulator;
    EXPECT_EQ(AttributionSimulator::initCount, 1);
    // Both steps must be given the same key. The next two checks fix its form: 16 characters, with
    // none outside the lowercase hexadecimal digits.
    EXPECT_EQ(AttributionSimulator::preInitKey, AttributionSimulator::initKey);
    EXPECT_EQ(AttributionSimulator::initKey.size(), 16u);
    EXPECT_EQ(AttributionSimulator::initKey.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(AttributionSimulator::initConfig.logEnabled);
    EXPECT_TRUE(AttributionSimulator::initConfig.initCompletedCallback);
    // The flags are joined into one check, so a failure says that at least one is on but not
    // which.
    EXPECT_FALSE(AttributionSimulator::initConfig.isDebugModel ||
                 AttributionSimulator::initConfig.isGDPRArea ||
                 AttributionSimulator::initConfig.isCoppaEnabled ||
                 AttributionSimulator::initConfig.isKidsAppEnabled ||
                 AttributionSimulator::initConfig.isEnable2GReporting ||
                 AttributionSimulator::initConfig.deferredDeepLinkEnabled);
    EXPECT_FALSE(AttributionSimulator::initConfig.attributionCallback);
    EXPECT_TRUE(AttributionSimulator::initRemoteConfig.enable);
    EXPECT_EQ(AttributionSimulator::initRemoteConfig.mergeType, sdk::RemoteConfigMergeType::ByDefault);
}

TEST_F(ServicesTest, TheRemoteSwitchFollowsTheFetchAndStaysOnWhenTheFetchFails) {
    struct Case {
        const char* name;
        sdk::DependencyStatus dependencies;
        FirebaseSimulator::Fetch fetch;
        // The failing fetches are given 0, a server value of false, while the switch is still
        // expected to be on. If a failed fetch let the server's value through, those rows would
        // fail.
        int serverValue;  // -1: absent
        bool switchOn;
        // Stays true when the fetch fails or never ends; it is false just for the missing
        // platform.
        bool firebaseInitialized;
        const char* line;  // a debug line the path writes; empty for none
        // False only for a fetch that never returns. A fetch that fails still lets the ads start,
        // and so does a missing platform, where no fetch outcome is logged.
        bool adsStart;
        // Most rows leave this out and get 0.05 s. The late row uses 0.5 s so that the fetch is
        // activated before the defaults are stored.
        float defaultsSeconds = 0.05f;  // how long storing the in-app defaults takes
    };
    const Case cases[] = {
        {"value true", sdk::DependencyStatus::Available, FirebaseSimulator::Fetch::Success, 1, true, true,
         "Fetch completed successfully!", true},
        {"value false", sdk::DependencyStatus::Available, FirebaseSimulator::Fetch::Success, 0, false, true,
         "Remote data loaded and ready", true},
        {"value absent", sdk::DependencyStatus::Available, FirebaseSimulator::Fetch::Success, -1, true, true,
         "Remote data loaded and ready", true},
        // The activation reads the switch before the defaults are in: still no remote value, so still on.
        {"value absent, defaults stored late", sdk::DependencyStatus::Available,
         FirebaseSimulator::Fetch::Success, -1, true, true, "Remote data loaded and ready", true, 0.5f},
        {"no network", sdk::DependencyStatus::Available, FirebaseSimulator::Fetch::Error, 0, true, true,
         "Fetch failed for unknown reason", true},
        {"throttled", sdk::DependencyStatus::Available, FirebaseSimulator::Fetch::Throttled, 0, true, true,
         "Fetch throttled until ", true},
        {"pending", sdk::DependencyStatus::Available, FirebaseSimulator::Fetch::Pending, 0, true, true,
         "Latest Fetch call still pending.", true},
        {"never", sdk::DependencyStatus::Available, FirebaseSimulator::Fetch::Never, 0, true, true, "",
         false},
        {"platform missing", sdk::DependencyStatus::UnavailableMissing, FirebaseSimulator::Fetch::Success, 0,
         true, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld fresh;
        // The simulator's settings are static, so they are made after the new world and before
        // Build, whose start-up reads them.
        FirebaseSimulator::dependencyStatus = c.dependencies;
        FirebaseSimulator::fetch = c.fetch;
        FirebaseSimulator::defaultsSeconds = c.defaultsSeconds;
        // A negative value sets nothing, which leaves the key absent on the server; 0 and 1 become
        // false and true.
        if (c.serverValue >= 0) FirebaseSimulator::SetServerValue(content::kAdsSwitchKey, c.serverValue == 1);
        Build();
        world.RunSeconds(4.0f);
        EXPECT_EQ(manager->AdsController, c.switchOn);
        EXPECT_EQ(AdsManager::isFirebaseInitialized, c.firebaseInitialized);
        // Looks at the first character, so rows with an empty text skip the log check.
        if (*c.line) {
            EXPECT_TRUE(world.Logged(c.line));
        }
        EXPECT_EQ(Count("ad", "initialized"), c.adsStart ? 1 : 0);
        EXPECT_EQ(manager->isAdsManagerInitialized, c.adsStart);
        // The switch holds back banners only; the app-open ad and the rewarded formats load regardless.
        const bool banners = c.adsStart && c.switchOn;
        EXPECT_EQ(Count("ad", "load mrec"), banners ? 1 : 0);
        EXPECT_EQ(Count("ad", "load banner-top"), banners ? 1 : 0);
        // The log line must appear exactly when the banner loads were made. With the switch off it
        // has to be missing, although the app-open load still happens.
        EXPECT_EQ(world.Logged("Requested the banner, medium rectangle and app-open loads."), banners);
        EXPECT_EQ(Count("ad", "load app-open"), c.adsStart ? 1 : 0);
        // Whole-word matching keeps this count apart from the rewarded-interstitial one below, so
        // each format is checked for its own single load.
        EXPECT_EQ(Count("ad", "load rewarded "), c.adsStart ? 1 : 0);
        EXPECT_EQ(Count("ad", "load rewarded-interstitial"), c.adsStart ? 1 : 0);
    }
}

TEST_F(ServicesTest, EveryReadyAdapterRunsTheFirstLoadsAndReplacedAdsAreFreed) {
    for (int ready : {0, 1, 2}) {
        SCOPED_TRACE(ready);
        testing_support::TestWorld fresh;
        AdsSimulator::SetReadyAdapters(ready);
        Build();
        world.RunSeconds(4.5f);
        EXPECT_EQ(manager->isAdsManagerInitialized, ready > 0);
        // The first loads run once for each ready adapter, so two adapters give two loads of each
        // format and none gives no loads at all.
        EXPECT_EQ(Count("ad", "load rewarded "), ready);
        EXPECT_EQ(Count("ad", "load rewarded-interstitial"), ready);
        EXPECT_EQ(Count("ad", "load mrec"), ready);
        // The medium rectangle is created once and loaded again, while the top banner is created
        // anew each time. With two adapters that makes one "create mrec" line and two "create
        // banner-top" lines.
        EXPECT_EQ(Count("ad", "create mrec"), ready > 0 ? 1 : 0);
        EXPECT_EQ(Count("ad", "create banner-top"), ready);
        if (ready == 0) {
            EXPECT_TRUE(world.Logged("Adapter: sdk.ads.MobileAds not ready."));
            EXPECT_FALSE(manager->IsRewardedAdReady());
            // With no adapter there are no ads, so the checks on held ads below do not apply.
            continue;
        }
        // However many loads filled, one ad of each kind is held and the SDK keeps no other.
        EXPECT_EQ(AdsSimulator::LiveAds("banner-top"), 1);
        // With two adapters two rewarded ads were loaded, so one live ad means that the replaced
        // one was released.
        EXPECT_EQ(AdsSimulator::LiveAds(sdk::AdFormat::Rewarded), 1);
        EXPECT_EQ(AdsSimulator::LiveAds(sdk::AdFormat::RewardedInterstitial), 1);
        EXPECT_EQ(AdsSimulator::LiveAds(sdk::AdFormat::AppOpen), 1);
        EXPECT_TRUE(manager->IsRewardedAdReady());
        EXPECT_TRUE(manager->IsRewardedInterstitialAdReady());
    }
}

TEST_F(ServicesTest, RemovedAdsLeaveOnlyTheRewardedLoads) {
    // Set before the manager starts, because the first loads depend on it. Unlike the remote
    // switch, it holds back the app-open ad as well as the banners.
    engine::PlayerPrefs::SetInt(Keys::RemoveAds, 1);
    StartUp();
    EXPECT_EQ(LoadOrder(), (std::vector<std::string>{"rewarded", "rewarded-interstitial"}));
}

TEST_F(ServicesTest, EventsBeforeTheDefaultsAreStoredOrWithoutThePlatformAreDropped) {
    for (bool platform : {true, false}) {
        SCOPED_TRACE(platform);
        testing_support::TestWorld fresh;
        engine::PlayerPrefs::SetInt(Keys::FirstOpen, 99);  // no first-launch analytics start-up
        if (!platform) FirebaseSimulator::dependencyStatus = sdk::DependencyStatus::UnavailableMissing;
        Build();
        // The three events fall at 0.5 s, before the services start; at 0.5 + 2.1 = 2.6 s, when
        // they have started but the defaults are not stored; and at 2.6 + 2.0 = 4.6 s, when they
        // are. Only the last may leave, and only with the platform present.
        world.RunSeconds(0.5f);
        manager->Log_FB_Event("early_event");
        world.RunSeconds(2.1f);
        manager->Log_FB_Event("before_defaults");
        world.RunSeconds(2.0f);
        manager->Log_FB_Event("later_event");
        // The event is handed on here before the counts are read.
        world.Frame();
        EXPECT_EQ(Count("event", "early_event"), 0);
        EXPECT_EQ(Count("event", "before_defaults"), 0);
        EXPECT_EQ(Count("event", "later_event"), platform ? 1 : 0);
        // The ads start all the same.
        EXPECT_TRUE(manager->isAdsManagerInitialized);
    }
}

TEST_F(ServicesTest, TheManagerSurvivesSceneChangesAndClosesItsLoadingPanelOneSecondAfterEach) {
    engine::SceneManager::ClearBuild();
    engine::SceneManager::AddToBuild("Startup",
                                     [](engine::Scene& scene) { content::BuildAdsManager(scene); });
    engine::SceneManager::AddToBuild("Menu", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneNow("Startup");
    manager = engine::FindObjectOfType<AdsManager>();
    ASSERT_NE(manager, nullptr);
    world.RunSeconds(4.0f);

    manager->LoadingPanel->SetActive(true);
    // Time is stopped and the panel opened before the change, so that the manager has something to
    // put right in the new scene.
    engine::Time::timeScale = 0.0f;
    engine::SceneManager::LoadScene("Menu");
    world.Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu");
    // Finding the same object shows that it outlived its scene and that no second manager took its
    // place.
    EXPECT_EQ(engine::FindObjectOfType<AdsManager>(), manager);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    // 0.9 s after the change the panel is still open, and at 0.9 + 0.2 = 1.1 s it is closed, which
    // places the closing at about one second.
    world.RunSeconds(0.9f);
    EXPECT_TRUE(manager->LoadingPanel->activeSelf());
    world.RunSeconds(0.2f);
    EXPECT_FALSE(manager->LoadingPanel->activeSelf());
}
