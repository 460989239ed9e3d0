// The no-internet overlay.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "frontend/InternetChecker.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Application;
using engine::NetworkReachability;
using frontend::InternetChecker;

// The panel starts hidden, and SetUp ends with a frame so that the component has started at normal
// speed before a test changes the connection or the time scale.
class InternetCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = &world.Create("NoInternetPanel");
        panel->SetActive(false);
        checker = world.Make<InternetChecker>("InternetChecker");
        checker->NoInternetPanel = panel;
        world.Frame();
    }
    static void Online(bool online) {
        Application::internetReachability =
            online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }

    testing_support::TestWorld world;
    engine::GameObject* panel = nullptr;
    InternetChecker* checker = nullptr;
};

// The offline time is a running total that being online does not reset: 1.5 s stays below the 2 s
// threshold, and 0.6 s more makes 2.1 s.
TEST_F(InternetCheckerTest, ShortDropOutsAddUpToTheThreshold) {
    Online(false);
    world.RunSeconds(1.5f);
    Online(true);
    world.RunSeconds(1.0f);
    EXPECT_FALSE(panel->activeSelf());
    Online(false);
    world.RunSeconds(0.6f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.1f);
}

TEST_F(InternetCheckerTest, TheReturnRestoresTheStoredTimeScaleAndStoresAFreshOneNextTime) {
    engine::Time::timeScale = 0.5f;
    world.Frame();  // the component stored 1 at its start
    Online(false);
    world.RunSeconds(4.5f);  // 2 s of offline time at half speed
    ASSERT_TRUE(panel->activeSelf());
    Online(true);
    world.Frame();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f) << "the time scale of the component's start";
    // -1 means that nothing is stored. The next overlay then stores the scale of that moment, 0.5,
    // where the first one had kept the 1 from the start.
    EXPECT_FLOAT_EQ(checker->storedTimeScale, -1.0f);

    engine::Time::timeScale = 0.5f;
    Online(false);
    world.RunSeconds(4.5f);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(checker->storedTimeScale, 0.5f);
    Online(true);
    world.Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);
}

// The overlay set the scale to 0.1. On the return the scale is 0, no longer the overlay's own
// value, so the stored one must not overwrite it.
TEST_F(InternetCheckerTest, ATimeScaleSomeoneElseSetWhileOfflineIsKept) {
    Online(false);
    world.RunSeconds(2.1f);
    ASSERT_TRUE(panel->activeSelf());
    engine::Time::timeScale = 0.0f;  // a pause while the overlay is up
    Online(true);
    world.Frame();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
}

// Offline time is counted in scaled time, so 10 s at scale 0 add nothing to the total.
TEST_F(InternetCheckerTest, AStoppedGameNeverShowsTheOverlay) {
    engine::Time::timeScale = 0.0f;
    Online(false);
    world.RunSeconds(10.0f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(InternetCheckerTest, TheButtonOpensTheWifiSettings) {
    checker->OpenWifiSettings();
    ASSERT_EQ(Application::openedSettings.size(), 1u);
    EXPECT_EQ(Application::openedSettings[0], "wifi");
}

}  // namespace
