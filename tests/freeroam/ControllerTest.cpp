// The free-roam controller: the car choice, sound settings, the countdown before the remove-ads offer, pause
// and resume, restart and home, and the reward screen's grants, with and without an ads manager.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "parking/EnableNoThanksBtn.h"
#include "services/AdPurchaseStatus.h"
#include "tests/freeroam/FreeRoamFixture.h"
#include "tests/parking/ParkingFixture.h"

using namespace engine;
using namespace freeroam_test;
using testing_support::TestWorld;

namespace {

// Runs frames until the condition holds or the time runs out; true when it held.
bool RunUntil(TestWorld& world, const std::function<bool()>& done, float maxSeconds) {
    // Counts 60 frames to a second, plus one because the cast drops any fraction: 2 seconds allow
    // 121 frames. The condition is tested before each frame, so one that already holds costs no
    // time, and once more after the last frame.
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f) + 1; ++frame) {
        if (done()) return true;
        world.Frame();
    }
    return done();
}

// A checkpoint mission taken and completed: its reward screen is open.
void OpenRewardScreen(const Roam& roam) {
    // The first steps accept the giver's mission and pass its three checkpoints; the screen must
    // be up 4.1 seconds later. ASSERT_TRUE leaves only this helper, which has to return void for
    // it to compile.
    roam.Accept(kGiver0);
    roam.PassCheckpoints(3);
    roam.world.RunSeconds(4.1f);
    ASSERT_TRUE(Roam::Shown("completePanel2"));
}

TEST(FreeRoamController, SwitchesOnTheStoredCarOnlyAndTheNearestOneOutsideTheGarage) {
    // The stored number counts from 0, so 2 means Car3. Numbers outside the list go to its nearer
    // end: 7 and INT_MAX give the last car, -4 the first. With nothing stored the first car is
    // shown, and -99 stands for that case in the failure message.
    const std::pair<std::optional<int>, const char*> cases[] = {
        {std::nullopt, "Car1"}, {2, "Car3"}, {7, "Car3"}, {-4, "Car1"}, {INT_MAX, "Car3"}};
    for (const auto& [stored, shown] : cases) {
        TestWorld world;
        // The choice has to be stored before the Roam is built, because the scene picks its car
        // while it starts.
        if (stored) PlayerPrefs::SetInt(Keys::selected_car, *stored);
        Roam roam(world, {.withAds = false});
        for (const char* car : {"Car1", "Car2", "Car3"})
            EXPECT_EQ(Roam::Shown(std::string("AllCars/") + car), std::string(car) == shown)
                << car << " with selected_car " << stored.value_or(-99);
        EXPECT_TRUE(Roam::Shown("Environment"));
        EXPECT_EQ(Time::timeScale, 1.0f);
    }
}

TEST(FreeRoamController, AppliesTheMusicSettingAndForcesTheSavedVolumeAtTheEndOfTheFirstFrame) {
    // The setting works the other way round from a usual flag: 0 plays the music and 1 silences
    // it. Another value, here 4, plays it as well.
    for (auto [setting, playing] : {std::pair{0, true}, {1, false}, {4, true}}) {
        TestWorld world;
        PlayerPrefs::SetInt(Keys::music, setting);
        PlayerPrefs::SetFloat(Keys::audioVolume, 0.3f);
        Roam roam(world, {.withAds = false, .music = true});
        EXPECT_EQ(roam.controller().GetComponent<AudioSource>()->isPlaying(), playing) << setting;
        EXPECT_FLOAT_EQ(AudioListener::volume, 0.3f);
        EXPECT_TRUE(TestWorld::Logged("Forced volume update: 0.3"));
    }
}

TEST(FreeRoamController, SendsTheStartEventThroughTheAdsManager) {
    TestWorld world;
    // The default options include the ads manager, through which the event is counted; most other
    // tests here turn it off.
    Roam roam(world);
    EXPECT_EQ(parking_test::Events("lvl_start_freemode"), 1);
}

TEST(FreeRoamController, CountsDownFromFiveEverySeventySecondsAndOpensTheOfferAtZero) {
    TestWorld world;
    Roam roam(world, {.withAds = false});
    auto& c = roam.controller();
    const float start = Time::time;
    // The limit lies one second past the expected 70, so a late panel fails here and an early one
    // at the next check.
    ASSERT_TRUE(RunUntil(
        world, [] { return Roam::Shown("countdownPanel"); }, 71.0f));
    EXPECT_NEAR(Time::time - start, 70.0f, 0.05f);
    EXPECT_EQ(Roam::TextOf("countdownText"), "5") << "in its first frame";
    world.Frame();
    // One frame later about 4.98 seconds are left, and the text must still read 5, not 4.
    EXPECT_EQ(Roam::TextOf("countdownText"), "5");
    const float counting = Time::time;
    ASSERT_TRUE(RunUntil(
        world, [] { return !Roam::Shown("countdownPanel"); }, 6.0f));
    // The panel goes in the frame in which the time left reaches 0, and the offer opens in that same frame.
    EXPECT_LE(c.currentCountdownTime, 0.0f);
    // The time left may pass zero by at most about one frame, which is 1/60 or roughly 0.017
    // seconds.
    EXPECT_GT(c.currentCountdownTime, -0.02f);
    EXPECT_NEAR(Time::time - counting, 5.0f, 0.05f);
    EXPECT_TRUE(Roam::Shown("RemoveAdsINAPP"));
    EXPECT_EQ(Roam::TextOf("countdownText"), "0");
    // The offer stays up; the next tick counts down again all the same.
    ASSERT_TRUE(RunUntil(
        world, [] { return Roam::Shown("countdownPanel"); }, 70.0f));
    // The ticks keep to a 70-second beat from the start. They do not wait 70 seconds from the end
    // of a countdown, which would put the second one near 145.
    EXPECT_NEAR(Time::time - start, 140.0f, 0.05f);
    EXPECT_EQ(Roam::TextOf("countdownText"), "5")
        << "the second countdown's first frame, not the first's end";
    EXPECT_TRUE(Roam::Shown("RemoveAdsINAPP"));
}

TEST(FreeRoamController, PausingClosesTheCountdownAndTheOfferAndPausedTimeDoesNotCount) {
    TestWorld world;
    PlayerPrefs::SetFloat(Keys::audioVolume, 0.4f);
    Roam roam(world, {.withAds = false});
    // Two seconds past the first tick, so the pause comes in the middle of a countdown.
    world.RunSeconds(72.0f);
    ASSERT_TRUE(Roam::Shown("countdownPanel"));
    // The offer would open by itself only at zero, so it is opened by hand to have both panels up
    // when the pause comes.
    roam.controller().ShowINAPP();
    roam.controller().GamePause();
    EXPECT_FALSE(Roam::Shown("countdownPanel"));
    EXPECT_FALSE(Roam::Shown("RemoveAdsINAPP"));
    EXPECT_TRUE(Roam::Shown("PausePanel"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(AudioListener::volume, 0.0f);
    EXPECT_TRUE(roam.controller().isGamePaused);
    // Time::time is the scaled clock and stands still at a time scale of 0. The 200 seconds that
    // follow would hold at least two ticks if the timer ran on real time.
    const float scaled = Time::time;
    world.RunSeconds(200.0f);
    EXPECT_FALSE(Roam::Shown("countdownPanel"));
    roam.controller().GameResume();
    EXPECT_FALSE(Roam::Shown("PausePanel"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(AudioListener::volume, 1.0f);  // full volume, not the saved 0.4
    EXPECT_FALSE(roam.controller().isGamePaused);
    ASSERT_TRUE(RunUntil(
        world, [] { return Roam::Shown("countdownPanel"); }, 70.0f));
    // The next tick is due at 140 on the scaled clock and 72 seconds of it were used up before the
    // pause, so 68 remain.
    EXPECT_NEAR(Time::time - scaled, 140.0f - 72.0f, 0.1f);
    EXPECT_EQ(Roam::TextOf("countdownText"), "5") << "not the 4 the paused countdown was left at";
}

TEST(FreeRoamController, NoCountdownEverWhenAdsAreRemovedAtTheStart) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::RemoveAds, 1);
    Roam roam(world, {.withAds = false});
    // Checks that the repeating call was not even scheduled. The 300 seconds below would otherwise
    // cover four ticks, at 70, 140, 210 and 280.
    EXPECT_FALSE(roam.controller().IsInvoking("StartCountdownBeforeAd"));
    EXPECT_FALSE(RunUntil(
        world, [] { return Roam::Shown("countdownPanel") || Roam::Shown("RemoveAdsINAPP"); }, 300.0f));
}

TEST(FreeRoamController, RemovingAdsStopsARunningCountdownAndEveryLaterOne) {
    TestWorld world;
    Roam roam(world, {.withAds = false});
    world.RunSeconds(71.0f);
    ASSERT_TRUE(Roam::Shown("countdownPanel"));
    roam.controller().Removeads();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RemoveAds), 1);
    EXPECT_FALSE(AdPurchaseStatus::isAdsAvailable());
    // Not left frozen on screen: the panel goes with the countdown.
    EXPECT_FALSE(Roam::Shown("countdownPanel"));
    EXPECT_FALSE(roam.controller().isCountingDown);
    // Runs on to about 221 seconds, past the ticks due at 140 and 210.
    EXPECT_FALSE(RunUntil(
        world, [] { return Roam::Shown("countdownPanel") || Roam::Shown("RemoveAdsINAPP"); }, 150.0f));
}

TEST(FreeRoamController, RestartReloadsTheSceneAndHomeLoadsTheMenuBehindTheLoadingPanel) {
    {
        // Each half has its own block, so the first world is gone before the second one is built.
        TestWorld world;
        Roam roam(world, {.withAds = false});
        roam.controller().multiply = 99;  // a mark that only the old controller carries
        roam.controller().Restart();
        EXPECT_TRUE(Roam::Shown("LoadingPanel"));
        world.RunFrames(2);
        // The fixture hands out the controller of the scene now loaded, so the mark of 99 must
        // have vanished with the old one.
        EXPECT_EQ(roam.controller().multiply, 0);
        EXPECT_EQ(freeroam::GameManagerFreeMode::instance.get(),
                  &roam.controller());  // the unloaded one no longer counts
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "FreeRoamFixture");
        EXPECT_FALSE(Roam::Shown("LoadingPanel"));
    }
    {
        TestWorld world;
        Roam roam(world, {.withAds = false});
        roam.controller().Home();
        EXPECT_TRUE(Roam::Shown("LoadingPanel"));
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::FromGamePlay_Free), 1);
        // The load takes some frames behind the panel, hence the wait of up to two seconds for the
        // menu.
        ASSERT_TRUE(RunUntil(
            world, [] { return SceneManager::GetActiveScene()->name() == "Menu"; }, 2.0f));
    }
}

TEST(FreeRoamController, ThreeTimesTheRowForAWatchedVideoThenTheExitButtons) {
    TestWorld world;
    Roam roam(world);
    OpenRewardScreen(roam);
    EXPECT_EQ(Roam::TextOf("TotalText"), "600");
    world.RunSeconds(5.0f);  // the interstitial's loading sequence
    ASSERT_TRUE(Roam::Press("ClaimRewardBtn2"));
    // All five claim buttons go at the first press, so a second claim cannot be started while the
    // video runs.
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Roam::Shown("ClaimRewardBtn" + std::to_string(i)));
    EXPECT_FALSE(Roam::Find("MultixPanel")->GetComponent<Animation>()->enabled());
    EXPECT_EQ(parking_test::Events("rv_multix_FreeMode"), 1);
    // Pressing pays nothing yet; the coins come once the video is over, within the 7 seconds that
    // follow. The row of 100, 200 and 300 is then tripled to 300, 600 and 900, which makes 1800.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 0);
    world.RunSeconds(7.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1800);
    EXPECT_EQ(Roam::TextOf("BronzeText"), "300");
    EXPECT_EQ(Roam::TextOf("SilverText"), "600");
    EXPECT_EQ(Roam::TextOf("GoldText"), "900");
    EXPECT_EQ(Roam::TextOf("TotalText"), "1800");
    EXPECT_FALSE(Roam::Shown("MultixPanel"));
    EXPECT_TRUE(Roam::Shown("nextBtn"));
    EXPECT_TRUE(Roam::Shown("homeBtn"));
    // A scale of zero keeps the button out of sight even if its object is active.
    EXPECT_EQ(Roam::Find("noThanksBtn")->transform()->localScale(), Vector3::zero());
}

TEST(FreeRoamController, TheDoubleRewardReadsTwoThousandAndPaysOneThousand) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::coins, 50);
    Roam roam(world);
    OpenRewardScreen(roam);
    world.RunSeconds(5.0f);
    ASSERT_TRUE(Roam::Press("DoubleRewardBtn"));
    EXPECT_EQ(parking_test::Events("rv_2x_ps_FreeMode"), 1);
    world.RunSeconds(7.0f);
    // The 50 coins held before plus 1000. The labels below show other amounts, 900 + 500 + 600 =
    // 2000, and this test holds both figures in place.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1050);
    EXPECT_EQ(Roam::TextOf("BronzeText"), "Coins Reward      900");
    EXPECT_EQ(Roam::TextOf("SilverText"), "Bonus Reward       500");
    EXPECT_EQ(Roam::TextOf("GoldText"), "Total Reward       600");
    EXPECT_EQ(Roam::TextOf("TotalText"), "Total Reward       2000");
    EXPECT_TRUE(Roam::Shown("DoubleRewardPanel"));
    EXPECT_FALSE(Roam::Shown("nextBtn"));  // the exit buttons come with a claim or the decline only
}

TEST(FreeRoamController, TheDeclineShowsTheExitButtonsAndKeepsItselfOutOfSight) {
    TestWorld world;
    Roam roam(world);
    OpenRewardScreen(roam);
    EXPECT_FALSE(Roam::Shown("noThanksBtn"));
    // The decline button is hidden at first and can be pressed after about three seconds.
    world.RunSeconds(3.1f);
    ASSERT_TRUE(Roam::Press("noThanksBtn"));
    EXPECT_TRUE(Roam::Shown("nextBtn"));
    EXPECT_TRUE(Roam::Shown("homeBtn"));
    EXPECT_FALSE(Roam::Shown("MultixPanel"));
    // The component that belongs to the delayed button must be switched off too, besides the
    // button being scaled to nothing.
    EXPECT_FALSE(Roam::Find("completePanel2")->GetComponent<parking::EnableNoThanksBtn>()->enabled());
    EXPECT_EQ(Roam::Find("noThanksBtn")->transform()->localScale(), Vector3::zero());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 0);
}

TEST(FreeRoamController, WithoutARewardRowNothingIsPaidButTheExitButtonsShow) {
    TestWorld world;
    Roam roam(world, {.rewardRows = false});
    OpenRewardScreen(roam);
    EXPECT_EQ(Roam::TextOf("TotalText"), "");
    // The factor is set and the grant called directly, without a video, to reach the payment step
    // with no row to pay from.
    roam.controller().multiply = 3;
    roam.controller().AddCoinsForMultiX();
    EXPECT_EQ(Roam::TextOf("TotalText"), "");
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 0);
    EXPECT_TRUE(Roam::Shown("nextBtn"));
}

TEST(FreeRoamController, CoinSumsAndProductsStopAtTheIntRange) {
    TestWorld world;
    // Only 10 coins short of the limit, so nearly any grant would overflow a plain int sum.
    PlayerPrefs::SetInt(Keys::coins, INT_MAX - 10);
    Roam roam(world, {.withAds = false});
    roam.MoveCar(kGiver0);  // the phone comes up with its handler
    auto rows = std::make_shared<parking::AllLevelRewards>();
    // The last three numbers are the bronze, silver and gold amounts. Times 6, the two large ones
    // pass the int range and stop at INT_MAX, while 7 gives 42. The total and the coins held stop
    // at INT_MAX as well, where a wrapped sum would turn negative.
    rows->levelRewards = {{0, INT_MAX / 2, INT_MAX / 2, 7}};
    roam.controller().rewardSystem = rows;
    roam.controller().multiply = 6;
    roam.controller().AddCoinsForMultiX();
    EXPECT_EQ(Roam::TextOf("BronzeText"), std::to_string(INT_MAX));
    EXPECT_EQ(Roam::TextOf("GoldText"), "42");
    EXPECT_EQ(Roam::TextOf("TotalText"), std::to_string(INT_MAX));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), INT_MAX);
    // A further grant on a full purse must leave it as it is.
    roam.controller().AddCoinsForDoubleReward();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), INT_MAX);
}

TEST(FreeRoamController, WithoutAnAdsManagerTheVideoOffersDoNothing) {
    TestWorld world;
    Roam roam(world, {.withAds = false});
    OpenRewardScreen(roam);
    // Both presses must find their button, so what is checked below is an offer that was pressed
    // and had no effect. The 8 seconds are longer than the wait after which the paying tests see
    // their coins.
    ASSERT_TRUE(Roam::Press("ClaimRewardBtn3"));
    ASSERT_TRUE(Roam::Press("DoubleRewardBtn"));
    world.RunSeconds(8.0f);
    EXPECT_TRUE(Roam::Shown("ClaimRewardBtn3"));
    EXPECT_TRUE(Roam::Find("MultixPanel")->GetComponent<Animation>()->enabled());
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 0);
    EXPECT_EQ(Roam::TextOf("TotalText"), "600");
    // The pause still opens, without an interstitial.
    roam.controller().GamePause();
    EXPECT_TRUE(Roam::Shown("PausePanel"));
}

}  // namespace
