// The two start-up screens: the privacy notice and the splash.
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "content/frontend/PrivacySceneContent.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Image.h"
#include "frontend/PrivacyListener.h"
#include "frontend/SplashManager.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using engine::PlayerPrefs;

TEST_F(FrontendTest, AcceptingTheNoticeHidesItAndTheNextSceneFollowsFiveSecondsAfterThePress) {
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(content::kPrivacySceneName);
    world.RunSeconds(3.0f);  // the notice waits for the player as long as it takes
    ASSERT_EQ(ActiveScene(), content::kPrivacySceneName);

    // No frame runs between the press and the checks below, so the stored value and the hidden
    // panel must both be finished inside the click itself.
    ASSERT_TRUE(Click("AcceptButton"));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::FirstOpen), 99);
    EXPECT_FALSE(Active("PrivacyCanvas/PrivacyPanel"));
    EXPECT_FALSE(Click("AcceptButton")) << "the hidden notice takes no second press";

    // The five seconds are counted from the press: 4.9 s later the notice scene is still active,
    // and 0.2 s more makes 5.1 s. The 3 s spent waiting before the press must not count, or the
    // scene would change about 2 s into this run.
    world.RunSeconds(4.9f);
    EXPECT_EQ(ActiveScene(), content::kPrivacySceneName);
    world.RunSeconds(0.2f);
    EXPECT_EQ(ActiveScene(), "Splash");
}

TEST_F(FrontendTest, ThePolicyButtonOpensThePolicyPage) {
    RegisterScenes();
    engine::SceneManager::LoadSceneNow(content::kPrivacySceneName);
    world.Frame();
    ASSERT_TRUE(Click("PrivacyPolicyButton"));
    ASSERT_EQ(engine::Application::openedUrls.size(), 1u);
    EXPECT_EQ(engine::Application::openedUrls[0], frontend::PrivacyListener::kPrivacyPolicyUrl);
}

class SplashTest : public FrontendTest {
protected:
    // Settings go onto the component before a frame runs. With withBar false the member bar stays
    // null, so such a test must not read it.
    frontend::SplashManager* BuildSplash(float delay, bool withBar = true) {
        engine::SceneManager::ClearBuild();
        AddEmptyScene("Menu");
        auto& object = world.Create("Splash");
        auto* splash = object.AddComponent<frontend::SplashManager>();
        splash->LoadingDelay = delay;
        if (withBar) {
            bar = world.Create("LoadingBar").AddComponent<engine::Image>();
            // Starting at 0.7 means an empty bar seen later was emptied by the splash and not
            // simply left that way.
            bar->SetFillAmount(0.7f);
            splash->LoadingBar = bar;
        }
        return splash;
    }
    engine::Image* bar = nullptr;
};

TEST_F(SplashTest, TheBarFillsOverTheDelayAndTheMenuLoadsWhenItEnds) {
    BuildSplash(5.0f);
    world.Frame();
    EXPECT_LT(bar->fillAmount(), 0.01f) << "the bar starts empty";
    world.RunSeconds(2.5f);
    // 2.5 s of a 5 s delay is one half. The tolerance of 0.01 equals 0.05 s of the delay, which
    // leaves room for the frame already run.
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
    world.RunSeconds(2.4f);
    EXPECT_EQ(ActiveScene(), "Test");
    world.RunSeconds(0.2f);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(SplashTest, WithoutABarOrWithoutADelayTheMenuStillLoads) {
    BuildSplash(5.0f, /*withBar=*/false);
    world.RunSeconds(5.1f);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(SplashTest, AZeroDelayLeavesTheBarAloneAndLoadsTheMenuAtOnce) {
    BuildSplash(0.0f);
    world.Frame();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);  // set empty at start, never divided by the delay
    world.RunFrames(2);
    EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(SplashTest, TheSavedVolumeIsAppliedAtTheEndOfTheFirstFrame) {
    PlayerPrefs::SetFloat(Keys::audioVolume, 0.3f);
    // The live volume starts apart from the saved one, so 0.3 after the frame can only have come
    // from the preference.
    engine::AudioListener::volume = 1.0f;
    BuildSplash(5.0f);
    world.Frame();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.3f);
    EXPECT_TRUE(world.Logged("Forced volume update: 0.3"));
}

}  // namespace
