/*
 * Checks what the ads code reports outward: impressions and clicks to attribution, and named step
 * events to analytics. The first tests call the mapping and tracking methods with hand-made
 * values; later ones play the manager's placements in the simulator, click the loaded ads and look
 * up the reports by ad unit. Reports collect in static lists, so a test clears a list or counts
 * from a known start before it compares. Clicks are followed by a few frames so that their reports
 * can arrive.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Debug.h"
#include "sdk/ads/AdsSimulator.h"
#include "sdk/attribution/AttributionSimulator.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "services/AdmobGA_Helper.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdController.h"
#include "tests/services/ServicesFixture.h"

using sdk::AdsSimulator;
using sdk::AttributionSimulator;

// Case is ignored, but the rest of the text has to match: APPOPEN is known, while APP_OPEN with
// its underscore falls to Other, as do MREC and the empty text.
TEST(AdTypes, FormatTextsMapToTheAttributionCodesWhateverTheirCase) {
    const std::pair<const char*, AdsManager::AdType> cases[] = {
        {"BANNER", AdsManager::AdType::Banner_Ads},
        {"banner", AdsManager::AdType::Banner_Ads},
        {"Interstitial", AdsManager::AdType::Interstitial_Ads},
        {"REWARDED", AdsManager::AdType::Rewarded_Video_Ads},
        {"rewarded_interstitial", AdsManager::AdType::Full_Screen_Videos},
        {"APPOPEN", AdsManager::AdType::AppOpen_Ads},
        {"MREC", AdsManager::AdType::Other},
        {"", AdsManager::AdType::Other},
        {"APP_OPEN", AdsManager::AdType::Other},
    };
    for (const auto& [text, type] : cases) EXPECT_EQ(AdsManager::GetSolarAdType(text), type) << text;
}

TEST_F(ServicesTest, ImpressionReportsCarryTheFixedTextsAndTheSinglePrecisionValue) {
    // Build without StartUp is enough: tracking works on a manager that has not been started.
    Build();
    struct Case {
        long long micros;
        const char* currency;
        double ecpm;
    };
    const Case cases[] = {
        {1500, "USD", 1.5},
        {1500, "EUR", 1.5},  // the currency the SDK reports is not passed on
        {0, "USD", 0.0},
        {16777217, "USD", 16777.216},  // the float step rounds to 16777216 first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.micros);
        AttributionSimulator::impressions.clear();
        sdk::AdValue value;
        value.Value = c.micros;
        value.CurrencyCode = c.currency;
        manager->TrackAdImpression(value, "unit-0042", "banner");
        ASSERT_EQ(AttributionSimulator::impressions.size(), 1u);
        const auto& report = AttributionSimulator::impressions.front();
        // Repeats the same two float steps so that the comparison can be exact. Dividing 16777217
        // in double would give 16777.217 and miss.
        EXPECT_EQ(report.ad_ecpm,
                  static_cast<double>(static_cast<float>(static_cast<float>(c.micros) / 1000.0f)));
        // Micros are millionths of a currency unit, so the value per thousand impressions is
        // micros / 1000: 1500 gives 1.5. The tolerance is for the last case: floats near 16777 lie
        // about 0.002 apart, and 16777216 / 1000 is stored as about 16777.2168, which is 0.0008
        // off the table.
        EXPECT_NEAR(report.ad_ecpm, c.ecpm, 1e-3);
        EXPECT_EQ(report.currency_type, "USD");
        EXPECT_EQ(report.ad_platform, "admob");
        EXPECT_EQ(report.mediation_platform, "admob");
        EXPECT_EQ(report.ad_appid, "");
        EXPECT_EQ(report.ad_id, "unit-0042");
        EXPECT_EQ(report.ad_type, 5);
        EXPECT_TRUE(report.is_rendered);
        EXPECT_EQ(report.checkId, "");
    }
    manager->TrackAdClick("unit-0043", "INTERSTITIAL");
    ASSERT_EQ(AttributionSimulator::clicks.size(), 1u);
    EXPECT_EQ(AttributionSimulator::clicks[0].checkId, "123");
    EXPECT_EQ(AttributionSimulator::clicks[0].ad_type, 3);
    EXPECT_EQ(AttributionSimulator::clicks[0].mediation_platform, "admob");
}

// The order of the shows matters. The first ShowBothRADs plays the rewarded ad and the second the
// rewarded interstitial, and the pause followed by a resume brings up the app-open ad. The 0.6 s
// waits let loads finish, since a show or a click needs a loaded ad. EUR is set so that the USD in
// the reports cannot come from the SDK.
TEST_F(ServicesTest, EachPlacementReportsItsOwnSettingAndFormat) {
    AdsSimulator::paidCurrency = "EUR";
    StartUp();
    manager->ShowAd_BannerMediumView();
    manager->LoadIADcondition();
    world.RunSeconds(0.6f);
    manager->ShowInterstitialAd();
    ASSERT_TRUE(RunUntil("ad", "closed interstitial"));
    manager->ShowBothRADs(nullptr);
    ASSERT_TRUE(RunUntil("ad", "closed rewarded"));
    world.RunSeconds(0.6f);
    manager->ShowBothRADs(nullptr);
    ASSERT_TRUE(RunUntil("ad", "closed rewarded-interstitial"));
    engine::Engine::Get().SendApplicationPause(true);
    engine::Engine::Get().SendApplicationPause(false);
    ASSERT_TRUE(RunUntil("ad", "closed app-open"));
    world.RunSeconds(0.6f);  // the next app-open ad, the one to click
    for (const char* name :
         {"banner-top", "mrec", "interstitial", "rewarded", "rewarded-interstitial", "app-open"})
        AdsSimulator::Click(name);
    world.Frame();
    world.Frame();

    const auto& ids = manager->ADMOB_IDS;
    // Pairs each ad unit with the type code its reports must carry. The medium banner is expected
    // under 5, the code that the text "banner" gives, and not under the one for MREC.
    const std::pair<std::string, int> expected[] = {
        {ids.LowBanner2AdID, 5}, {ids.ADMOB_MediumBanner_IDs, 5}, {ids.LowAdID, 3}, {ids.LowRADAdID, 1},
        {ids.LowIRADAdID, 4},    {appOpen->_adUnitId, 7},
    };
    for (const auto& [unit, type] : expected) {
        SCOPED_TRACE(unit);
        int impressions = 0;
        for (const auto& report : AttributionSimulator::impressions)
            if (report.ad_id == unit) {
                ++impressions;
                EXPECT_EQ(report.ad_type, type);
                EXPECT_EQ(report.currency_type, "USD");
            }
        // Without a matching report the checks inside the loop would not run at all, so the count
        // has to prove there was one. Clicks are exact because each name was clicked once.
        EXPECT_GE(impressions, 1);
        int clicks = 0;
        for (const auto& report : AttributionSimulator::clicks)
            if (report.ad_id == unit) {
                ++clicks;
                EXPECT_EQ(report.ad_type, type);
            }
        EXPECT_EQ(clicks, 1);
    }
}

// The paid event in the simulator's log is what gives the empty lists their meaning: the banner
// did earn and was clicked, yet neither reached attribution. Impressions are cleared after loading
// so that nothing from start-up is mistaken for this banner's.
TEST_F(ServicesTest, TheTopLeftBannerReportsNothing) {
    StartUp();
    manager->LoadBannnerCondition();
    world.RunSeconds(0.6f);
    AttributionSimulator::impressions.clear();
    ForgetSoFar();
    ASSERT_TRUE(AdsSimulator::Click("banner-top-left"));
    manager->HidAd_BannerLeftView();
    manager->ShowAd_BannerLeftView();
    world.RunSeconds(0.1f);
    EXPECT_EQ(Count("ad", "paid banner-top-left"), 1);
    EXPECT_TRUE(AttributionSimulator::impressions.empty());
    EXPECT_TRUE(AttributionSimulator::clicks.empty());
}

TEST_F(ServicesTest, AdStepEventsAreNamedByTheirTable) {
    const std::pair<AdmobGAEvents, const char*> cases[] = {
        {AdmobGAEvents::Initializing, "Admob_Initializing"},
        {AdmobGAEvents::LoadInterstitialHighAd, "Admob_iAd_Request_H_Ecpm"},
        {AdmobGAEvents::VideoAdLoaded_M_ECPM, "Admob_vAd_Loaded_M_ECPM"},
        {AdmobGAEvents::RewardedAdLoaded_H_Ecpm, "Admob_rAd_Loaded_H_Ecpm"},
        {AdmobGAEvents::ShowVideoAd_L_ECPM, "Admob_vAd_ShowCall_L_Ecpm"},
        {AdmobGAEvents::InterstitialAdNoInventorylow, "Admob_iAd_NoInventory_L_Ecpm"},
        {AdmobGAEvents::InterstitialAdClosed_Medium_ECPM, "Admob_iAd_Closed_M_Ecpm"},
        {AdmobGAEvents::RewardedAdClicked, "Admob_rAd_Clicked"},
        {AdmobGAEvents::AdaptersNotInitialized, "Admob_Adapters_NotInitialized"},
        {AdmobGAEvents::RewardedAdFailedToShow, "Admob_rAd_RewardFailedToShow"},
        {AdmobGAEvents::LoadSmallSmartBanner_M_Ecpm, "Admob_SMB_Request_M_Ecpm"},
        {AdmobGAEvents::MediumBannerDisplayed_H_Ecpm, "Admob_MB_Displayed_H_Ecpm"},
        {AdmobGAEvents::SmallAdaptiveBannerNoInventory_L_Ecpm, "Admob_AB_NoInventory_L_Ecpm"},
        {AdmobGAEvents::RewardedAdLoaded_M_Ecpm, ""},
        {AdmobGAEvents::RewardedAdReward_L_ECPM, ""},
        {AdmobGAEvents::MediumBannerClicked, ""},
        {AdmobGAEvents::SmallSmartBannerClosed_H_Ecpm, ""},
        {AdmobGAEvents::RewardOFline, ""},
        {static_cast<AdmobGAEvents>(165), ""},
        {static_cast<AdmobGAEvents>(-1), ""},
    };
    // Thirteen of the twenty cases have a name and seven are empty, so logging them all sends
    // thirteen events. The values 165 and -1 lie just outside the valid range of 0 to 164 and must
    // give an empty name.
    for (const auto& [member, name] : cases) {
        SCOPED_TRACE(static_cast<int>(member));
        EXPECT_EQ(AdmobGA_Helper::EventName(member), name);
        AdmobGA_Helper::GA_Log(member);
    }
    int named = 0;
    for (int i = 0; i < 165; ++i)
        if (!AdmobGA_Helper::EventName(static_cast<AdmobGAEvents>(i)).empty()) ++named;
    EXPECT_EQ(named, 165 - 31) << "31 members send nothing";
    // Sent at once: these events do not wait for the ads manager's start-up.
    EXPECT_EQ(sdk::FirebaseAnalytics::SentEvents().size(), 13u);
    EXPECT_TRUE(world.Logged("event Is:: Admob_iAd_Request_H_Ecpm"));
    // This member writes a log line but sends no event, so the count stays at 13.
    AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstialOffline);
    EXPECT_TRUE(world.Logged("Interstitial offline"));
    EXPECT_EQ(sdk::FirebaseAnalytics::SentEvents().size(), 13u);
}

TEST_F(ServicesTest, TheRewardedFormatsWriteTheirClickAndPaidLinesOnlyWhileLogging) {
    StartUp();
    manager->LoggingEnabled = true;
    ForgetSoFar();
    // Each format is shown once and given time to load again, so that both have a fresh ad to
    // click.
    manager->ShowBothRADs(nullptr);
    ASSERT_TRUE(RunUntil("ad", "closed rewarded"));
    world.RunSeconds(0.6f);
    manager->ShowBothRADs(nullptr);
    ASSERT_TRUE(RunUntil("ad", "closed rewarded-interstitial"));
    world.RunSeconds(0.6f);
    const auto clickBoth = [this] {
        for (const char* name : {"rewarded", "rewarded-interstitial"}) AdsSimulator::Click(name);
        world.Frame();
        world.Frame();
    };
    clickBoth();
    EXPECT_TRUE(engine::Debug::CapturedContains("Rewarded ad was clicked."));
    EXPECT_TRUE(engine::Debug::CapturedContains("Rewarded interstitial ad was clicked."));
    EXPECT_TRUE(engine::Debug::CapturedContains("Rewarded interstitial ad paid 1500 USD."));
    EXPECT_FALSE(engine::Debug::CapturedContains("Rewarded ad paid"))
        << "the rewarded ad writes no paid line";
    EXPECT_EQ(Count("attribution", "click"), 2);

    // The same loaded ads are clicked again, so the flag must be read when the click arrives, not
    // when the ad was loaded. ForgetSoFar has to come first, or the lines captured in the first
    // round would still match.
    manager->LoggingEnabled = false;
    ForgetSoFar();
    clickBoth();
    EXPECT_FALSE(engine::Debug::CapturedContains("was clicked."));
    EXPECT_EQ(Count("attribution", "click"), 2) << "the reports go on without the lines";
}
