/*
 * Runs the load and show operations of the ads manager and the app-open controller under all eight
 * combinations of three gates and counts the "ad" lines they cause. A table row holds an
 * operation, the gates it needs as a bit mask and the line it should cause; SetGates turns a mask
 * into real state. Each combination rebuilds the objects, so nothing loaded or shown earlier can
 * affect the count. Shows need an extra stage: everything is loaded with the gates open, the log
 * is cleared, and only then are the tested gates set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdController.h"
#include "tests/services/ServicesFixture.h"

namespace {

// The gates an operation needs.
constexpr int R = 1;  // ads not removed
// Each gate is a separate bit, so masks combine with | and counting from 0 to 7 visits every
// combination.
constexpr int I = 2;  // manager initialised
constexpr int C = 4;  // remote switch on

// One table row. A mask of 0 means that the operation must work whatever the gates are.
struct Operation {
    const char* name;
    int gates;
    std::function<void(AdsManager&, AppOpenAdController&)> call;
    const char* line;  // the "ad" line it causes when its gates are met
};

void SetGates(AdsManager& manager, int gates) {
    // The stored flag is the reverse of the gate: with it met, 0 is written. Mask 5, for example,
    // stores 0, leaves the manager uninitialised and turns the remote switch on.
    engine::PlayerPrefs::SetInt(Keys::RemoveAds, gates & R ? 0 : 1);
    manager.isAdsManagerInitialized = (gates & I) != 0;
    manager.AdsController = (gates & C) != 0;
}

}  // namespace

// Loads are tried before the start-up (2.5 s) begins, with the gates set by hand.
TEST_F(ServicesTest, EachLoadHonoursItsGatesAndNoOther) {
    // The space ending "load banner-top " keeps it apart from "load banner-top-left", and "load
    // rewarded " from "load rewarded-interstitial". Rows with their own unit expect its last four
    // digits, "unit-9991" as "***9991", which proves that the argument was used.
    const Operation operations[] = {
        {"LoadBannnerRightCondition", R | I | C,
         [](AdsManager& m, AppOpenAdController&) { m.LoadBannnerRightCondition(); }, "load banner-top "},
        {"LoadAd_BannerRight", R | I | C,
         [](AdsManager& m, AppOpenAdController&) { m.LoadAd_BannerRight("unit-9991"); },
         "load banner-top ***9991"},
        {"LoadBannnerCondition", R | I | C,
         [](AdsManager& m, AppOpenAdController&) { m.LoadBannnerCondition(); }, "load banner-top-left"},
        {"LoadAd_BannerMedium", R | I | C,
         [](AdsManager& m, AppOpenAdController&) { m.LoadAd_BannerMedium(); }, "load mrec"},
        {"LoadAd_BannerBottomCenter", R | I | C,
         [](AdsManager& m, AppOpenAdController&) { m.LoadAd_BannerBottomCenter(); }, "load banner-bottom"},
        {"LoadIADcondition", R | I | C, [](AdsManager& m, AppOpenAdController&) { m.LoadIADcondition(); },
         "load interstitial"},
        {"ShowInterstitialAd without an ad", R | I | C,
         [](AdsManager& m, AppOpenAdController&) { m.ShowInterstitialAd(); }, "load interstitial"},
        {"LoadInterstitialAd", 0,
         [](AdsManager& m, AppOpenAdController&) { m.LoadInterstitialAd("unit-9992"); },
         "load interstitial ***9992"},
        {"LoadRewardVideoCondition", I,
         [](AdsManager& m, AppOpenAdController&) { m.LoadRewardVideoCondition(); }, "load rewarded "},
        {"LoadRAD", I, [](AdsManager& m, AppOpenAdController&) { m.LoadRAD("unit-9993"); },
         "load rewarded ***9993"},
        {"LoadRewardedIADcondition", I,
         [](AdsManager& m, AppOpenAdController&) { m.LoadRewardedIADcondition(); },
         "load rewarded-interstitial"},
        {"LoadRIAD", 0, [](AdsManager& m, AppOpenAdController&) { m.LoadRIAD("unit-9994"); },
         "load rewarded-interstitial ***9994"},
        {"LoadAppOpenAd", R, [](AdsManager&, AppOpenAdController& a) { a.LoadAppOpenAd(); }, "load app-open"},
    };
    for (const Operation& op : operations)
        for (int gates = 0; gates <= (R | I | C); ++gates) {
            // Names the row and mask in a failure message, which the shared loop body could not
            // tell otherwise.
            SCOPED_TRACE(std::string(op.name) + " with gates " + std::to_string(gates));
            testing_support::TestWorld fresh;
            Build();
            // A single frame stays well short of the start-up, so no automatic load can add to the
            // count.
            world.Frame();
            SetGates(*manager, gates);
            op.call(*manager, *appOpen);
            // Extra gates do no harm, a missing one blocks. LoadRAD needs 2: mask 6 passes as 6 &
            // 2 is 2, mask 5 fails as 5 & 2 is 0.
            const bool passes = (gates & op.gates) == op.gates;
            EXPECT_EQ(Count("ad", op.line), passes ? 1 : 0);
        }
}

// Shows need their view (made by a load with every gate met) and then their own gates.
TEST_F(ServicesTest, EachShowHonoursItsGatesAndNeedsItsView) {
    // The hides, the left banner and ShowRad take no gates, so they must act even with ads
    // removed; ShowBothRADs needs the manager initialised.
    const Operation operations[] = {
        {"ShowAd_BannerRightView", R | I | C,
         [](AdsManager& m, AppOpenAdController&) { m.ShowAd_BannerRightView(); }, "show banner-top"},
        {"ShowAd_BannerMediumView", R | I | C,
         [](AdsManager& m, AppOpenAdController&) { m.ShowAd_BannerMediumView(); }, "show mrec"},
        {"ShowAd_BannerBottomCenter", R | I | C,
         [](AdsManager& m, AppOpenAdController&) { m.ShowAd_BannerBottomCenter(); }, "show banner-bottom"},
        {"ShowAd_BannerLeftView", 0, [](AdsManager& m, AppOpenAdController&) { m.ShowAd_BannerLeftView(); },
         "show banner-top-left"},
        {"HidAd_BannerRightView", 0, [](AdsManager& m, AppOpenAdController&) { m.HidAd_BannerRightView(); },
         "hide banner-top"},
        {"HidAd_BannerMediumView", 0, [](AdsManager& m, AppOpenAdController&) { m.HidAd_BannerMediumView(); },
         "hide mrec"},
        {"ShowBothRADs", I, [](AdsManager& m, AppOpenAdController&) { m.ShowBothRADs(nullptr); },
         "show rewarded"},
        {"ShowRad", 0, [](AdsManager& m, AppOpenAdController&) { m.ShowRad(); }, "show rewarded"},
        {"ShowAppOpenAd", R, [](AdsManager&, AppOpenAdController& a) { a.ShowAppOpenAd(); }, "show app-open"},
    };
    for (const Operation& op : operations)
        for (int gates = 0; gates <= (R | I | C); ++gates) {
            SCOPED_TRACE(std::string(op.name) + " with gates " + std::to_string(gates));
            testing_support::TestWorld fresh;
            Build();
            world.Frame();
            // Opened for the preparation regardless of the mask under test, since a blocked load
            // would leave no view and hide the effect of the show's own gates.
            SetGates(*manager, R | I | C);
            manager->LoadBannnerRightCondition();
            manager->LoadBannnerCondition();
            manager->LoadAd_BannerMedium();
            manager->LoadAd_BannerBottomCenter();
            manager->LoadRewardVideoCondition();
            appOpen->LoadAppOpenAd();
            // Gives the loads time to complete, yet ends before the start-up at 2.5 s.
            world.RunSeconds(0.7f);
            // Shown views must be hidden first for a show to be told apart.
            manager->HidAd_BannerRightView();
            manager->HidAd_BannerLeftView();
            manager->HideAd_BannerBottomCenter();
            // True when the line starts with "hide". Those rows need the opposite preparation, a
            // visible view, and must get it while the gates are still open.
            if (std::string(op.line).rfind("hide", 0) == 0) {
                manager->ShowAd_BannerRightView();
                manager->ShowAd_BannerMediumView();
            }
            // Drops the lines of the preparation, which include shows and hides of the same views,
            // so that the count covers the tested call alone.
            ForgetSoFar();
            SetGates(*manager, gates);
            op.call(*manager, *appOpen);
            const bool passes = (gates & op.gates) == op.gates;
            EXPECT_EQ(Count("ad", op.line), passes ? 1 : 0);
        }
}

TEST_F(ServicesTest, ShowsAndHidesWithoutAViewDoNothing) {
    Build();
    world.Frame();
    // With every gate met, the absence of a view is the only thing left to stop these calls.
    SetGates(*manager, R | I | C);
    manager->ShowAd_BannerRightView();
    manager->ShowAd_BannerMediumView();
    manager->ShowAd_BannerBottomCenter();
    manager->ShowAd_BannerLeftView();
    manager->HidAd_BannerRightView();
    manager->HidAd_BannerMediumView();
    manager->HideAd_BannerBottomCenter();
    manager->HidAd_BannerLeftView();
    manager->DestroyBannerLeftView();
    manager->DestroyBannerRightView();
    manager->DestroyBannerMediumView();
    manager->DestroyBannerBottomCenter();
    manager->DestroyRAD();
    manager->DestroyRIAD();
    manager->ShowBothRADs(nullptr);
    // Lets anything the calls put off come to light, but ends before the start-up would load ads
    // of its own.
    world.RunSeconds(1.0f);
    // The empty text narrows nothing down, so not one "ad" line of any kind may appear.
    EXPECT_EQ(Count("ad", ""), 0);
    EXPECT_EQ(manager->a, 1)
        << "the first request moves on to the rewarded interstitial even when it shows nothing";
}
