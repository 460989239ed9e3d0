/*
 * Checks which analytics events leave the game during start-up and when memory runs low. The tests
 * set stored preferences and the simulated platform first, then build the services and let time
 * pass, since start-up acts on what it finds. The events are counted afterwards from the record
 * the simulators keep.
 */
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "services/AdsManager.h"
#include "services/LowMemoryTrigger.h"
#include "services/Pelt_FirebaseHandler.h"
#include "tests/services/ServicesFixture.h"

using sdk::FirebaseSimulator;

TEST_F(ServicesTest, TheFirstLaunchAnalyticsStartUpRunsUntilThePrivacyNoticeIsAccepted) {
    struct Case {
        const char* name;
        int firstOpen;
        sdk::DependencyStatus status;
        const char* logged;  // "" when nothing is sent
    };
    // A stored FirstOpen of 99 marks the notice as accepted. That case expects neither a
    // dependency check nor an event, although the platform is available.
    const Case cases[] = {
        {"first launch", 0, sdk::DependencyStatus::Available, "event Is:: Firebase_Initialized"},
        {"first launch, platform missing", 0, sdk::DependencyStatus::UnavailableOther,
         "event Is:: Firebase_not_resolvedUnavailableOther"},
        {"notice accepted", 99, sdk::DependencyStatus::Available, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld fresh;
        // Preferences and platform status must be in place before Build, and after the new
        // TestWorld, which starts each case from a clean state.
        engine::PlayerPrefs::SetInt(Keys::FirstOpen, c.firstOpen);
        FirebaseSimulator::dependencyStatus = c.status;
        Build();
        world.RunSeconds(0.5f);
        const bool sends = *c.logged != '\0';
        if (sends) {
            EXPECT_TRUE(world.Logged(c.logged));
        }
        const bool available = c.status == sdk::DependencyStatus::Available;
        // Sent before the ads manager's start-up; without the platform it cannot leave the game.
        EXPECT_EQ(Count("event", "Firebase_Initialized"), sends && available ? 1 : 0);
        EXPECT_EQ(Pelt_FirebaseHandler::firebaseInitialized, sends && available);
        EXPECT_EQ(Count("remote", "check-dependencies"), c.firstOpen == 99 ? 0 : 1);
    }
}

TEST_F(ServicesTest, LowMemoryIsReportedPerLiveTriggerWithTheActiveScene) {
    StartUp();
    engine::SceneManager::CreateScene("Menu");
    const std::size_t subscribers = engine::Application::lowMemory.Count();
    auto& extra = world.Create("SecondTrigger");
    // Kept inactive until its manager is set, so the trigger does not wake up without one.
    extra.SetActive(false);
    extra.AddComponent<LowMemoryTrigger>()->AdsManager = manager;
    extra.SetActive(true);
    world.Frame();
    engine::Application::lowMemory.Invoke();
    world.Frame();
    // One report from the trigger StartUp brings and one from the extra one. The event name has to
    // be spelled as the trigger sends it, ending in the active scene's name.
    EXPECT_EQ(Count("event", "onLowMemoery_Menu"), 2);

    engine::Object::Destroy(&extra);
    world.Frame();
    engine::Application::lowMemory.Invoke();
    // Only one trigger is left, so the count goes from 2 to 3, not to 4.
    EXPECT_EQ(Count("event", "onLowMemoery_Menu"), 3) << "a destroyed trigger no longer reports";
    EXPECT_EQ(engine::Application::lowMemory.Count(), subscribers) << "nor keeps its subscription";
}

TEST_F(ServicesTest, LowMemoryBeforeTheDefaultsAreStoredIsDropped) {
    // Uses Build where the test above uses StartUp, so the low-memory call arrives before start-up
    // is complete.
    Build();
    world.RunSeconds(1.0f);
    engine::Application::lowMemory.Invoke();
    EXPECT_EQ(Count("event", "onLowMemoery_Test"), 0);
}
