/*
 * Runs the start-up scene under different command-line flags and checks the transcript of what the
 * services then did. Apply parses a list of arguments and hands the result to the simulators;
 * Build then makes the manager, and running the world lets it start. The flags must therefore be
 * applied before the world runs, and in the looping tests after the case's new world is made. The
 * later tests look at analytics, consent, the app-open ad on resume and whether identifiers reach
 * the logs.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "common/Keys.h"
#include "content/services/AdsManagerContent.h"
#include "content/services/ServiceFlags.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transcript.h"
#include "sdk/ads/AdsSimulator.h"
#include "sdk/consent/ConsentSimulator.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "services/AdsManager.h"
#include "tests/services/ServicesFixture.h"

using sdk::AdsSimulator;

namespace {

// Parses the flags as the executable does and applies them.
void Apply(std::vector<std::string> args) {
    CLI::App app("test");
    content::ServiceFlags::Declare(*app.add_option_group("Services"));
    // The parser takes the first argument as the program's name and skips it, so one is put in
    // front. This happens before the pointers are gathered, since an insertion afterwards would
    // move the strings they point to.
    args.insert(args.begin(), "parking-game");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    app.parse(static_cast<int>(argv.size()), argv.data());
    // Declaring and parsing only store the values; this hands them on, so it has to come after the
    // parse.
    content::ServiceFlags::Apply();
}

std::vector<std::string> LoadedKinds() {
    std::vector<std::string> kinds;
    // The space in "load " keeps "loaded" lines out. In a line such as "load rewarded x" the next
    // space is at 13, so 13 - 5 = 8 characters are taken, which is "rewarded". Without a second
    // space the rest of the line is taken.
    for (const auto& detail : ServicesTest::Details("ad"))
        if (detail.rfind("load ", 0) == 0) kinds.push_back(detail.substr(5, detail.find(' ', 5) - 5));
    return kinds;
}

const std::vector<std::string> kAllFirstLoads = {"mrec", "banner-top", "app-open", "rewarded",
                                                 "rewarded-interstitial"};

}  // namespace

TEST(ServiceFlags, BadValuesAreRefused) {
    for (const char* bad : {"--ads=maybe", "--ad-viewer=skip", "--remote-switch=2", "--analytics-deps=yes",
                            "--consent=later", "--ad-adapters=-1", "--ad-adapters=99", "--ad-adapters=two"}) {
        // A new parser for each value keeps one refused parse from affecting the next. The refusal
        // comes from the parse itself, so no engine or service is needed here.
        CLI::App app("test");
        content::ServiceFlags::Declare(*app.add_option_group("Services"));
        const char* argv[] = {"parking-game", bad};
        EXPECT_THROW(app.parse(2, argv), CLI::ParseError) << bad;
    }
}

TEST_F(ServicesTest, TenSecondsOfTheStartUpSceneShowTheServicesStartingAndTheFirstLoads) {
    Apply({});
    Build();
    // Sent before any frame has run. The count at the end shows that it is dropped and not kept
    // for later.
    manager->Log_FB_Event("too_early");
    world.RunSeconds(10.0f);
    // The chain of comparisons fixes the order: attribution, then the remote fetch, then the ads,
    // then the first load. Each step waits for the one before it.
    EXPECT_GE(TimeOf("attribution", "preinit"), 2.5);
    EXPECT_LT(TimeOf("ad", "load mrec"), 3.2);
    EXPECT_LT(TimeOf("attribution", "preinit"), TimeOf("remote", "fetch"));
    EXPECT_LT(TimeOf("remote", "fetch"), TimeOf("ad", "init"));
    EXPECT_LT(TimeOf("ad", "init"), TimeOf("ad", "load mrec"));
    EXPECT_EQ(LoadedKinds(), kAllFirstLoads);
    EXPECT_EQ(Count("ad", "loaded"), 5);
    EXPECT_EQ(Count("event", "too_early"), 0);
}

TEST_F(ServicesTest, TheFlagsChangeWhatTheStartUpLoads) {
    struct Case {
        std::vector<std::string> args;
        bool removeAds;
        std::vector<std::string> loads;
        // Counts the ads that filled, which can be fewer than the loads asked for. With two
        // adapters ten loads are made and nine fill.
        int loaded;
    };
    const Case cases[] = {
        {{"--remote-switch", "off"}, false, {"app-open", "rewarded", "rewarded-interstitial"}, 3},
        {{"--remote-switch", "unreachable"}, false, kAllFirstLoads, 5},
        {{}, true, {"rewarded", "rewarded-interstitial"}, 2},
        {{"--ads", "no-fill"}, false, kAllFirstLoads, 0},
        {{"--ads", "error"}, false, kAllFirstLoads, 0},
        {{"--ads", "slow"}, false, kAllFirstLoads, 0},  // nothing has filled within the 10 s
        {{"--ad-adapters", "0"}, false, {}, 0},
        {{"--ad-adapters", "2"},
         false,
         {"mrec", "banner-top", "app-open", "rewarded", "rewarded-interstitial", "mrec", "banner-top",
          "app-open", "rewarded", "rewarded-interstitial"},
         9},  // the first top banner is destroyed by the second load before it fills
        {{"--analytics-deps", "missing", "--consent", "required"}, false, kAllFirstLoads, 5},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const auto& a : c.args) name += a + " ";
        SCOPED_TRACE(name + (c.removeAds ? "RemoveAds=1" : ""));
        testing_support::TestWorld fresh;
        // The preference and the flags are set after the new world and before Build, so that this
        // case's start-up finds them.
        if (c.removeAds) engine::PlayerPrefs::SetInt(Keys::RemoveAds, 1);
        Apply(c.args);
        Build();
        // The slow case is looked at after 6 s, while its loads are still open. The size is tested
        // first because a case may have no arguments, and then args[1] would not exist.
        world.RunSeconds(c.args.size() == 2 && c.args[1] == "slow" ? 6.0f : 10.0f);
        EXPECT_EQ(LoadedKinds(), c.loads);
        EXPECT_EQ(Count("ad", "loaded"), c.loaded);
    }
}

TEST_F(ServicesTest, WithThePlatformMissingNoManagerEventEverLeaves) {
    Apply({"--analytics-deps", "missing"});
    engine::PlayerPrefs::SetInt(Keys::FirstOpen, 99);
    Build();
    world.RunSeconds(5.0f);
    manager->Log_FB_Event("level_start");
    world.RunSeconds(1.0f);
    // An empty prefix matches any detail, so this covers events of any name. The ads must start
    // all the same.
    EXPECT_EQ(Count("event", ""), 0);
    EXPECT_TRUE(manager->isAdsManagerInitialized);
}

TEST_F(ServicesTest, ConsentRequiredShowsTheFormAndAnErrorShowsNone) {
    for (const char* consent : {"required", "error"}) {
        SCOPED_TRACE(consent);
        testing_support::TestWorld fresh;
        Apply({"--consent", consent});
        Build();
        world.RunSeconds(5.0f);
        // The form is expected for "required" alone; an error in the consent step must lead to no
        // form.
        EXPECT_EQ(Count("consent", "form-show"), std::string(consent) == "required" ? 1 : 0);
    }
}

TEST_F(ServicesTest, APauseAndResumeAfterTheLoadsShowsTheAppOpenAd) {
    for (const char* viewer : {"watch", "leave"}) {
        SCOPED_TRACE(viewer);
        testing_support::TestWorld fresh;
        Apply({"--ad-viewer", viewer});
        Build();
        // The app-open ad has to be loaded before the resume, and 5 s covers the 2.5 s wait, the
        // start-up and the fill.
        world.RunSeconds(5.0f);
        engine::Engine::Get().SendApplicationFocus(false);
        engine::Engine::Get().SendApplicationPause(true);
        world.Frame();
        engine::Engine::Get().SendApplicationPause(false);
        engine::Engine::Get().SendApplicationFocus(true);
        // No frame runs between the resume and this check, so the ad is shown from within the
        // resume calls.
        EXPECT_EQ(Count("ad", "show app-open"), 1);
        // A viewer who leaves closes the ad after about 1 s and one who watches after about 3 s;
        // each wait runs just past that.
        world.RunSeconds(std::string(viewer) == "leave" ? 1.1f : 3.1f);
        EXPECT_EQ(Count("ad", "closed app-open"), 1);
    }
}

TEST_F(ServicesTest, IdentifiersNeverAppearInFull) {
    Apply({});
    StartUp();
    // The calls up to the resume use as many ad formats as possible, since an identifier can only
    // leak from a line that has been written.
    manager->LoadIADcondition();
    manager->LoadBannnerCondition();
    manager->LoadAd_BannerBottomCenter();
    world.RunSeconds(0.6f);
    manager->ShowInterstitialAd();
    world.RunSeconds(4.0f);
    manager->ShowBothRADs(nullptr);
    world.RunSeconds(7.0f);
    manager->ShowBothRADs(nullptr);
    world.RunSeconds(7.0f);
    engine::Engine::Get().SendApplicationPause(true);
    engine::Engine::Get().SendApplicationPause(false);
    world.RunSeconds(4.0f);

    const auto& ids = manager->ADMOB_IDS;
    const std::vector<std::string> secrets = {ids.LowBannerAdID,
                                              ids.LowBanner2AdID,
                                              ids.ADMOD_SmallBannerBottomCenter_IDs,
                                              ids.ADMOB_MediumBanner_IDs,
                                              ids.LowAdID,
                                              ids.LowIRADAdID,
                                              ids.LowRADAdID,
                                              manager->AdsSwitch,
                                              manager->SolarEngineAppKey};
    // With few lines captured the search below would pass without proving anything.
    ASSERT_GT(engine::Transcript::Captured().size(), 50u);
    for (const auto& secret : secrets) {
        // An empty text is found in any line, so an identifier that was not filled in is reported
        // here instead of as a leak in each line.
        ASSERT_FALSE(secret.empty());
        for (const auto& line : engine::Transcript::Captured())
            EXPECT_EQ(line.detail.find(secret), std::string::npos) << line.kind << " " << line.detail;
        for (const auto& entry : engine::Debug::Captured())
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
}
