// The level controller: set-up, the win and fail flows with their timings and events, the extra chance, the
// reward offers, navigation, pause and the purchase grants, with and without an ads manager in the scene.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "parking/EnableNoThanksBtn.h"
#include "sdk/ads/AdsSimulator.h"
#include "sdk/rate/RateUsPopup.h"
#include "tests/parking/ParkingFixture.h"

using namespace engine;
using namespace parking_test;
using sdk::AdsSimulator;
using testing_support::TestWorld;

namespace {

// Hull given to every car built in these tests, both by the Level helper and by the tests that
// make their own cars.
const Vector3 kSmallHull{2.0f, 1.0f, 4.0f};

// A level with a car and its barrier, the controller, and (when asked) the ads manager started first.
struct Level {
    // Held by reference, so the world must be declared before the Level and outlive it.
    TestWorld& world;
    // Stays null in a level built without ads.
    AdsManager* ads = nullptr;
    // Counts the interstitial requests. It is null without ads, which Requests() reports as zero.
    EnableCounter* interstitials = nullptr;
    Car car;
    Controller controller;

    // Preferences that set-up reads, such as the selected level and the difficulty, must be stored
    // before this runs, because the constructor already plays the first second and a half. The
    // level count defaults to one, so a test on level 4 has to ask for four.
    Level(TestWorld& w, bool withAds, int levels = 1) : world(w) {
        if (withAds) interstitials = StartAds(world, &ads);
        car = MakeCar(world, {0.0f, 2.0f, 0.0f}, kSmallHull);
        controller = MakeController(world, {car.object}, levels);
        MakeBarrier(world, {5.0f, 0.0f, -5.0f}, {6.0f, 4.0f, 5.0f});
        world.RunSeconds(1.5f);  // set-up, and the judge's collider lookup
    }
    parking::GameManager& manager() const { return *controller.manager; }
    // Tests compare this with a value taken before the step they check, so requests made during
    // start-up do not count against them.
    int Requests() const { return interstitials ? interstitials->count : 0; }
    // Hits the barrier until the first fail panel opens. The wait is part of the result: when this
    // returns, about 1.1 s have passed since the last hit, and the countdown is already running.
    // The level must be one that hits can fail, as the panel is the loop's sole exit.
    void FailByHits() {
        while (!controller.Shown("FailPanel_1")) {
            Hit(world, car);
            world.RunSeconds(1.1f);
        }
    }
};

TEST(Controller, SetUpPlacesTheChosenCarInTheChosenLevel) {
    TestWorld world;
    // The stored level counts from 1 and the arrays from 0, so 12 means entry 11 below.
    PlayerPrefs::SetInt(Keys::selected_level, 12);
    PlayerPrefs::SetInt(Keys::selected_car, 1);
    PlayerPrefs::SetFloat(Keys::audioVolume, 0.4f);
    AdsManager* ads = nullptr;
    StartAds(world, &ads);
    Car first = MakeCar(world, {0, 2, 0}, kSmallHull, "CarA");
    Car second = MakeCar(world, {0, 2, 0}, kSmallHull, "CarB");
    auto& holder = world.Create("Garage");
    // The chosen car starts as a child of another object, to show that set-up detaches it.
    second.object->transform()->SetParent(holder.transform());
    Controller c = MakeController(world, {first.object, second.object}, 29);
    // Switched off while the music and the marker are prepared, so that set-up finds them ready
    // when the object is switched on again.
    c.manager->gameObject()->SetActive(false);
    auto* music = c.manager->gameObject()->AddComponent<AudioSource>();
    music->clip = AudioClip::Make("Theme", 60.0f);
    // With this off, music that plays later must have been started by the controller.
    music->playOnAwake = false;
    c.manager->CarPositions[11]->SetPosition({7.0f, 5.0f, -3.0f});  // a marker above the floor
    c.manager->CarPositions[11]->SetEulerAngles({0.0f, 90.0f, 0.0f});
    c.manager->gameObject()->SetActive(true);
    world.Frame();

    // The zero is a fixed prefix and not padding: 12 reads "LEVEL 012" and 1 reads "LEVEL 01".
    EXPECT_EQ(c.TextOf("LevelText"), "LEVEL 012");
    EXPECT_TRUE(c.manager->Levels[11]->activeSelf());
    EXPECT_FALSE(c.manager->Levels[0]->activeSelf());
    EXPECT_EQ(c.manager->selected_level, 11);
    EXPECT_EQ(c.manager->targetCar, second.object);
    EXPECT_TRUE(second.object->activeSelf());
    EXPECT_FALSE(first.object->activeSelf());
    EXPECT_EQ(second.object->transform()->parent(), nullptr);
    // The car takes x and z from the marker but keeps its own height: the marker is at y 5 and the
    // car stays at 2.
    EXPECT_EQ(second.object->transform()->position(), Vector3(7.0f, 2.0f, -3.0f));
    EXPECT_NEAR(second.object->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(c.Shown("Environment"));
    EXPECT_TRUE(c.Shown("DummyLoading"));
    EXPECT_EQ(Events("lvl_start12"), 1);
    EXPECT_TRUE(world.Logged("Level_Start_12"));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.4f);
    EXPECT_TRUE(world.Logged("Forced volume update: 0.4"));
    // The loading cover goes away about a second after set-up.
    world.RunSeconds(1.1f);
    EXPECT_FALSE(c.Shown("DummyLoading"));
}

TEST(Controller, StoredChoicesOutsideTheScenesArraysAreClampedToTheNearestEntry) {
    // The level is the stored number, counted from 1, while the expected index counts from 0.
    struct Case {
        // Tells a key that was never stored from a stored 0; both must lead to the first level.
        bool levelSet;
        int level;
        int car;
        int expectedIndex;
        int expectedCar;
        const char* label;
    };
    // The scene has three levels and two cars. A stored 40 becomes level 3, index 2, and car 9
    // becomes car 1. For INT_MIN the order of work matters: taking 1 off before clamping would
    // overflow.
    const Case cases[] = {{false, 0, 0, 0, 0, "LEVEL 01"},  // nothing stored: level 1, car 0
                          {true, 0, -4, 0, 0, "LEVEL 01"},
                          {true, 40, 9, 2, 1, "LEVEL 03"},
                          {true, INT_MIN, INT_MIN, 0, 0, "LEVEL 01"},  // the smallest value: no wrap
                          {true, INT_MAX, INT_MAX, 2, 1, "LEVEL 03"},
                          {true, 2, 1, 1, 1, "LEVEL 02"}};
    for (const Case& c : cases) {
        TestWorld world;
        if (c.levelSet) PlayerPrefs::SetInt(Keys::selected_level, c.level);
        PlayerPrefs::SetInt(Keys::selected_car, c.car);
        Car a = MakeCar(world, {0, 2, 0}, kSmallHull, "CarA");
        Car b = MakeCar(world, {0, 2, 0}, kSmallHull, "CarB");
        Controller level = MakeController(world, {a.object, b.object}, 3);
        world.Frame();
        EXPECT_EQ(level.manager->selected_level, c.expectedIndex) << c.level;
        EXPECT_EQ(level.TextOf("LevelText"), c.label) << c.level;
        EXPECT_EQ(level.manager->targetCar, c.expectedCar == 0 ? a.object : b.object) << c.car;
        EXPECT_TRUE(level.manager->Levels[c.expectedIndex]->activeSelf()) << c.level;
    }
}

TEST(Controller, MusicFollowsTheStoredSwitch) {
    // Only 1 silences the music, so an unknown value such as 7 counts as on.
    for (const int setting : {0, 1, 7}) {
        TestWorld world;
        PlayerPrefs::SetInt(Keys::music, setting);
        Car car = MakeCar(world, {0, 2, 0}, kSmallHull);
        Controller c = MakeController(world, {car.object});
        c.manager->gameObject()->SetActive(false);
        auto* music = c.manager->gameObject()->AddComponent<AudioSource>();
        music->clip = AudioClip::Make("Theme", 60.0f);
        music->playOnAwake = true;  // already playing when the controller's set-up runs
        c.manager->gameObject()->SetActive(true);
        world.Frame();
        EXPECT_EQ(music->isPlaying(), setting != 1) << setting;
    }
}

TEST(Controller, WinPaysAtOnceAndShowsTheRewardPanelFourSecondsLater) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    PlayerPrefs::SetInt(Keys::coins, 250);
    Level level(world, true);
    // Taken after set-up, so the differences below cover the win alone.
    const int before = level.Requests();
    level.manager().CompleteMethod();
    // The win pays 1000 on top of the 250 stored above, before any frame has run.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1250);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), 1);
    EXPECT_TRUE(level.controller.Shown("CompletePanel_1"));
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.2f);
    EXPECT_EQ(Events("lvl_comp1"), 1);
    EXPECT_TRUE(world.Logged("Level_Complete_1"));

    // The two waits bracket the delay: nothing at 3.9 s, the panel by 4.1 s.
    world.RunSeconds(3.9f);
    EXPECT_FALSE(level.controller.Shown("CompletePanel_2"));
    world.RunSeconds(0.2f);
    EXPECT_FALSE(level.controller.Shown("CompletePanel_1"));
    EXPECT_TRUE(level.controller.Shown("CompletePanel_2"));
    // The amounts for level 1 are 18, 11 and 7, which add up to the 36 in the total.
    EXPECT_EQ(level.controller.TextOf("BronzeText"), "18");
    EXPECT_EQ(level.controller.TextOf("SilverText"), "11");
    EXPECT_EQ(level.controller.TextOf("GoldText"), "7");
    EXPECT_EQ(level.controller.TextOf("TotalText"), "36");
    EXPECT_TRUE(level.controller.Shown("MultixPanel"));  // a rewarded video is loaded
    EXPECT_EQ(level.Requests() - before, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1250);  // the table's amounts are shown, not paid

    // The result interstitial is asked for once an attempt.
    level.manager().ShowInterstitial();
    EXPECT_EQ(level.Requests() - before, 1);
}

TEST(Controller, WithoutAnAdsManagerTheWinStillPaysButOffersNothing) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    Level level(world, false);
    level.manager().CompleteMethod();
    world.RunSeconds(4.1f);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1000);
    EXPECT_TRUE(level.controller.Shown("CompletePanel_2"));
    EXPECT_FALSE(level.controller.Shown("MultixPanel"));
    // An empty prefix matches every event name, so this says that no event at all was sent.
    EXPECT_TRUE(EventsStartingWith("").empty());
    level.manager().MultixReward(3);  // the video buttons do nothing
    // Long enough for a video and its grant, so a late payment would show up here.
    world.RunSeconds(8.0f);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1000);
}

// Winning level N raises the stored number to N when it stood at N - 1. Level 5 with 4 stored
// gives 5, while a replay of level 5 with 7 stored leaves 7. Level 29 has no successor, so 28
// stays 28.
TEST(Controller, AWinOpensTheNextLevelOnlyFromTheHighestOpenOneUpToLevel29) {
    struct Case {
        int level;
        int unlocked;
        int expected;
    };
    for (const Case c : {Case{5, 4, 5}, Case{5, 7, 7}, Case{29, 28, 28}, Case{28, 27, 28}, Case{1, 0, 1}}) {
        // Each row gets its own world, with both preferences written before the controller is
        // made.
        TestWorld world;
        PlayerPrefs::SetInt(Keys::selected_level, c.level);
        PlayerPrefs::SetInt(Keys::unlocked_levels, c.unlocked);
        Car car = MakeCar(world, {0, 2, 0}, kSmallHull);
        Controller controller = MakeController(world, {car.object}, 29);
        world.Frame();
        controller.manager->CompleteMethod();
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), c.expected) << c.level << " " << c.unlocked;
    }
}

TEST(Controller, TheMultiplierPaysTheLevelsAmountsTimesTheChoice) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    Level level(world, true);
    level.manager().CompleteMethod();
    world.RunSeconds(4.1f);
    ASSERT_TRUE(level.controller.Shown("MultixPanel"));
    world.RunSeconds(3.0f);  // the decline button appears
    // Showing the offer sends nothing; the event belongs to the player's choice.
    EXPECT_EQ(Events("rv_multix"), 0);
    level.manager().MultixReward(3);
    EXPECT_EQ(Events("rv_multix"), 1);
    EXPECT_FALSE(level.controller.Shown("ClaimRewardBtn1"));
    EXPECT_FALSE(level.controller.Shown("DoubleRewardBtn"));
    EXPECT_EQ(level.manager().multiply, 3);
    world.RunSeconds(AdsSimulator::videoSeconds + 1.5f);  // the video, then the grant a second later
    // Three times the amounts of level 1: 18, 11 and 7 become 54, 33 and 21, together 108. The win
    // has already paid 1000, so the coins end at 1108.
    EXPECT_EQ(level.controller.TextOf("BronzeText"), "54");
    EXPECT_EQ(level.controller.TextOf("SilverText"), "33");
    EXPECT_EQ(level.controller.TextOf("GoldText"), "21");
    EXPECT_EQ(level.controller.TextOf("TotalText"), "108");
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1108);
    EXPECT_FALSE(level.controller.Shown("MultixPanel"));
    EXPECT_TRUE(level.controller.Shown("nextBtn"));
    // The home button follows the next button after a further second.
    world.RunSeconds(1.1f);
    EXPECT_TRUE(level.controller.Shown("homeBtn"));
}

TEST(Controller, TheDoubleRewardAndThePlainVideoPayTheirFixedAmounts) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    Level level(world, true);
    level.manager().CompleteMethod();
    world.RunSeconds(4.1f);
    level.manager().DoubleReward();
    // This request and the plain video below share one event name, which is why the count reaches
    // 2 there.
    EXPECT_EQ(Events("rv_2x_ps"), 1);
    EXPECT_FALSE(level.controller.Shown("DoubleRewardBtn"));
    world.RunSeconds(AdsSimulator::videoSeconds + 1.5f);
    // The panel shows 900, 500 and 600, which make 2000. The coins rise from the win's 1000 to
    // 2000, so the grant itself adds 1000.
    EXPECT_EQ(level.controller.TextOf("BronzeText"), "900");
    EXPECT_EQ(level.controller.TextOf("SilverText"), "500");
    EXPECT_EQ(level.controller.TextOf("GoldText"), "600");
    EXPECT_EQ(level.controller.TextOf("TotalText"), "2000");
    EXPECT_TRUE(level.controller.Shown("DoubleRewardPanel"));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 2000);

    // The second request uses the rewarded interstitial, which the start-up loaded too.
    level.manager().ShowRewarded();
    EXPECT_EQ(Events("rv_2x_ps"), 2);
    world.RunSeconds(AdsSimulator::videoSeconds + 1.5f);
    // The plain video adds 100 to the 2000 already held.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 2100);
}

TEST(Controller, TheMultiplierIsOfferedOnlyWhenTheVideoTheNextRequestUsesIsReady) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    // Set before the Level is built, because the ads manager makes its first loads while the
    // constructor runs.
    AdsSimulator::SetDefaultPlan(sdk::AdFormat::RewardedInterstitial, AdsSimulator::LoadPlan::NoFill());
    Level level(world, true);
    // The first request of the run spends the rewarded format; the rewarded ad loads again after its close.
    level.manager().ShowRewarded();
    // Covers the video and the reload that follows its close.
    world.RunSeconds(AdsSimulator::videoSeconds + 3.0f);
    // Both conditions are needed for the case: the format already used is ready again, but the one
    // whose turn comes next is not. An offer based on the first alone would open a panel whose
    // video cannot play.
    ASSERT_TRUE(level.ads->IsRewardedAdReady());
    ASSERT_FALSE(level.ads->IsRewardedInterstitialAdReady());

    level.manager().CompleteMethod();
    world.RunSeconds(4.1f);
    EXPECT_TRUE(level.controller.Shown("CompletePanel_2"));
    EXPECT_FALSE(level.controller.Shown("MultixPanel"));
}

TEST(Controller, FailCountsDownAndOpensTheFinalPanelAfterElevenSeconds) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 4);
    Level level(world, true, 4);
    // Taken before the fail, so that the final panel's single interstitial can be counted at the
    // end.
    const int before = level.Requests();
    level.manager().FailMethod();
    EXPECT_TRUE(level.controller.Shown("FailPanel_1"));
    // A fail mutes the game fully, unlike a win, which lowers the volume to 0.2.
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.0f);
    EXPECT_EQ(Events("lvl_fail_ps4"), 1);
    EXPECT_TRUE(world.Logged("Level_Fail_4"));
    EXPECT_EQ(level.controller.TextOf("remainingRewardTimer"), "");  // untouched until the first second

    // Read half a second after each run of the countdown.
    world.RunSeconds(0.5f);
    std::vector<std::string> shown;
    // The samples fall at 1.5 s, 2.5 s and so on up to 10.5 s, halfway between two runs of the
    // countdown, so a frame's delay cannot change what is read. The first run writes 09, the sixth
    // 04 and the tenth 00.
    for (int second = 1; second <= 10; ++second) {
        world.RunSeconds(1.0f);
        shown.push_back(level.controller.TextOf("remainingRewardTimer"));
    }
    EXPECT_EQ(shown.front(), "09 Seconds");
    EXPECT_EQ(shown[5], "04 Seconds");
    EXPECT_EQ(shown.back(), "00 Seconds");
    world.RunSeconds(0.55f);  // 11.05 s: the run at 11 s found no time left
    EXPECT_FALSE(level.controller.Shown("FailPanel_2"));
    world.RunSeconds(0.35f);  // 0.1 s after it, give or take the frames each second's run waited for
    EXPECT_TRUE(level.controller.Shown("FailPanel_2"));
    EXPECT_FALSE(level.controller.Shown("FailPanel_1"));
    // The whole fail flow asks for one interstitial.
    EXPECT_EQ(level.Requests() - before, 1);
}

TEST(Controller, TheExtraChanceGivesFiveHitsAndASecondFailEndsTheAttempt) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, 2);  // the first counted hit fails
    Level level(world, true);
    const int before = level.Requests();
    level.FailByHits();
    EXPECT_EQ(Events("lvl_fail_ps1"), 1);
    // With the 1.1 s that FailByHits waited after the last hit, this reads the text about 4.1 s
    // into the fail. The runs at 1, 2, 3 and 4 s wrote 09, 08, 07 and 06.
    world.RunSeconds(3.0f);
    ASSERT_EQ(level.controller.TextOf("remainingRewardTimer"), "06 Seconds");

    // Short enough for the reward to arrive while the first fail panel is still counting down.
    AdsSimulator::videoSeconds = 0.5f;
    level.manager().GetExtraChance();
    EXPECT_EQ(Events("rv_for_chances"), 1);
    EXPECT_FALSE(level.controller.Shown("GetExtraChanceBtn"));
    // Steps frame by frame to stop right at the grant, so the countdown text can be read before
    // its last run. The limit of 300 frames ends the wait if no reward comes.
    for (int frame = 0; frame < 300 && !level.manager().rewardGot; ++frame) world.Frame();
    ASSERT_TRUE(level.manager().rewardGot);
    EXPECT_FALSE(level.controller.Shown("FailPanel_1"));
    EXPECT_TRUE(level.controller.Shown("GetExtraChanceRewardPanel"));
    EXPECT_EQ(level.car.judge->numberOfCollision, 5);
    EXPECT_EQ(level.car.counter->text, "05");
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    // The countdown runs once more after the grant, and no more.
    EXPECT_EQ(level.controller.TextOf("remainingRewardTimer"), "05 Seconds");
    world.RunSeconds(1.0f);
    EXPECT_EQ(level.controller.TextOf("remainingRewardTimer"), "04 Seconds");
    // Runs well past the point where the first countdown would have opened the final panel.
    world.RunSeconds(8.0f);
    EXPECT_EQ(level.controller.TextOf("remainingRewardTimer"), "04 Seconds");
    EXPECT_FALSE(level.controller.Shown("FailPanel_2"));

    // Play goes on: five more counted hits, then the offer again without its button, and the end.
    for (int hit = 1; hit <= 5; ++hit) {
        // Checked before each hit, so the level must survive the first four and fail on the fifth.
        EXPECT_FALSE(level.controller.Shown("FailPanel_1")) << hit;
        Hit(world, level.car);
        world.RunSeconds(1.1f);
    }
    EXPECT_TRUE(level.controller.Shown("FailPanel_1"));
    // The extra chance is given once an attempt, so the second fail opens the panel without its
    // button.
    EXPECT_FALSE(level.controller.Shown("GetExtraChanceBtn"));
    EXPECT_EQ(Events("lvl_fail_ps1"), 2);
    world.RunSeconds(2.7f);  // the run a second after the fail finds no hits left: the end 3 s later
    EXPECT_FALSE(level.controller.Shown("FailPanel_2"));
    // Together with the 1.1 s after the last hit this makes about 4.1 s: one second to the check
    // and three more to the end. The wait before it stopped at about 3.8 s.
    world.RunSeconds(0.3f);
    EXPECT_TRUE(level.controller.Shown("FailPanel_2"));
    // Two fails in one attempt still lead to a single request.
    EXPECT_EQ(level.Requests() - before, 1);
}

TEST(Controller, ALateExtraChanceClosesTheFinalPanelSoTheFiveHitsCanBePlayed) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    Level level(world, true);
    level.manager().FailMethod();
    // Late enough that the 5 s video ends at about 13.5 s, after the countdown has run out at 11
    // s, but early enough that the panel still offers it.
    world.RunSeconds(8.5f);
    level.manager().GetExtraChance();  // a video of 5 s: its reward comes after the final panel opened
    // Now about 11.5 s after the fail, with the final panel open and the video still running.
    world.RunSeconds(3.0f);
    ASSERT_TRUE(level.controller.Shown("FailPanel_2"));
    world.RunSeconds(AdsSimulator::videoSeconds);
    EXPECT_TRUE(level.manager().rewardGot);
    EXPECT_FALSE(level.controller.Shown("FailPanel_2"));
    EXPECT_FALSE(level.controller.Shown("FailPanel_1"));
    EXPECT_EQ(level.car.judge->numberOfCollision, 5);
    // Nothing left over from the first fail may open the panel again.
    world.RunSeconds(5.0f);
    EXPECT_FALSE(level.controller.Shown("FailPanel_2"));
    // A hit that takes the count from 5 to 4 shows that the judge is counting again and the
    // attempt has really gone on.
    Hit(world, level.car);
    EXPECT_EQ(level.car.judge->numberOfCollision, 4);
}

TEST(Controller, AnExtraChanceInTheLastTenthCancelsThePendingFinalPanel) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    Level level(world, true);
    level.manager().FailMethod();
    world.RunSeconds(11.05f);  // the run at 11 s found no time left: the final panel is 0.1 s away
    ASSERT_FALSE(level.controller.Shown("FailPanel_2"));
    // Calls the grant directly, because a video would take far longer than the tenth of a second
    // left.
    level.manager().GetExtraChanceReward();
    // Ten times the remaining delay, so a panel that was still pending would have opened.
    world.RunSeconds(1.0f);
    EXPECT_FALSE(level.controller.Shown("FailPanel_2"));
    EXPECT_EQ(level.car.judge->numberOfCollision, 5);
}

TEST(Controller, NoThanksShrinksItsButtonAndShowsHomeOneSecondAfterNext) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    Level level(world, true);
    GameObject* noThanks = &world.Create("noThanksBtn");
    noThanks->SetActive(false);
    auto& holder = world.Create("NoThanksHolder");
    // Kept inactive so that the delay of its component starts with the reward panel and not with
    // the test.
    holder.SetActive(false);
    auto* delayed = holder.AddComponent<parking::EnableNoThanksBtn>();
    delayed->noThanksBtn = noThanks;
    delayed->delay = 3.0f;
    level.manager().CompleteMethod();
    world.RunSeconds(4.2f);
    ASSERT_TRUE(level.controller.Shown("MultixPanel"));
    holder.SetActive(true);  // the reward panel opens with its delayed decline button
    world.RunSeconds(0.5f);
    // Pressed half a second into the 3 s delay, so the delayed show is still to come.
    level.manager().NoThanksMethod();
    EXPECT_FALSE(delayed->enabled());
    // Hidden by scale and not just by being switched off: a later show can make the object active,
    // but at scale zero nothing is seen.
    EXPECT_EQ(noThanks->transform()->localScale(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(level.controller.Shown("MultixPanel"));
    EXPECT_TRUE(level.controller.Shown("nextBtn"));
    EXPECT_FALSE(level.controller.Shown("homeBtn"));
    // The two waits bracket the second between the next and the home button: still hidden at 0.9
    // s, shown by 1.1 s.
    world.RunSeconds(0.9f);
    EXPECT_FALSE(level.controller.Shown("homeBtn"));
    world.RunSeconds(0.2f);
    EXPECT_TRUE(level.controller.Shown("homeBtn"));
    // The delayed show of the decline button cannot bring it back into view.
    world.RunSeconds(5.0f);
    EXPECT_EQ(noThanks->transform()->localScale(), Vector3(0.0f, 0.0f, 0.0f));
}

TEST(Controller, NextGoesOnToLevel21ThenBackToTen18) {
    // From is the stored level, and low and high bound the next one, both included. Equal bounds
    // mean that the step is fixed.
    struct Case {
        int from;
        int low;
        int high;
        int levels = 29;
    };
    // In a scene of three levels a corrupt stored number plays level 3, and the step on must not wrap.
    for (const Case c : {Case{7, 8, 8}, Case{20, 21, 21}, Case{21, 10, 18}, Case{29, 10, 18},
                         Case{INT_MAX, INT_MAX, INT_MAX, 3}}) {
        // Collects the levels reached over the seeds, to show that the random choice covers its
        // whole range.
        std::set<int> seen;
        // A fixed step needs one run. A random one gets 60 fixed seeds, so the set of levels seen
        // is the same on each run of the test.
        for (std::uint32_t seed = 1; seed <= (c.low == c.high ? 1u : 60u); ++seed) {
            TestWorld world;
            // The build list is static and outlives a world, so it is cleared before use and again
            // at the end of the test.
            SceneManager::ClearBuild();
            SceneManager::AddToBuild("Gameplay_Factory", [](Scene&) {});
            Random::InitState(seed);
            PlayerPrefs::SetInt(Keys::selected_level, c.from);
            Car car = MakeCar(world, {0, 2, 0}, kSmallHull);
            Controller controller = MakeController(world, {car.object}, c.levels);
            // Set-up has to run before Next, and a further frame has to run after it for the scene
            // change to take effect.
            world.Frame();
            controller.manager->Next();
            world.Frame();
            EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Gameplay_Factory");
            const int next = PlayerPrefs::GetInt(Keys::selected_level);
            // Level 20 must give 21, while 21 and 29 must land between 10 and 18. INT_MAX has to
            // stay as it is, since adding 1 would overflow.
            EXPECT_GE(next, c.low) << c.from;
            EXPECT_LE(next, c.high) << c.from;
            seen.insert(next);
        }
        if (c.low != c.high) {
            EXPECT_EQ(seen.size(), 9u) << c.from;  // every level from 10 to 18 comes up
        }
    }
    SceneManager::ClearBuild();
}

TEST(Controller, HomeGoesToTheMenuAndLeavesAMark) {
    TestWorld world;
    SceneManager::ClearBuild();
    SceneManager::AddToBuild("Menu", [](Scene&) {});
    Car car = MakeCar(world, {0, 2, 0}, kSmallHull);
    Controller controller = MakeController(world, {car.object});
    world.Frame();
    controller.manager->Home();
    // Read before the next frame: the mark is already stored when the menu scene loads and the
    // level goes away.
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::FromGamePlay), 1);
    world.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    SceneManager::ClearBuild();
}

TEST(Controller, PauseOpensAfterTheInterstitialSequenceAndResumeRestoresFullVolume) {
    TestWorld world;
    PlayerPrefs::SetFloat(Keys::audioVolume, 0.3f);
    Level level(world, true);
    level.manager().GamePause();
    EXPECT_FALSE(level.controller.Shown("PausePanel"));
    // The panel waits for the ad sequence, and time stands still only once it is open, so the wait
    // itself runs at normal speed.
    world.RunSeconds(4.2f);
    EXPECT_TRUE(level.controller.Shown("PausePanel"));
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(AudioListener::volume, 0.0f);
    EXPECT_EQ(Events("pause_ps"), 1);
    level.manager().GameResume();
    EXPECT_FALSE(level.controller.Shown("PausePanel"));
    EXPECT_EQ(Time::timeScale, 1.0f);
    // Resume sets the volume to 1.0, not to the 0.3 stored at the top.
    EXPECT_EQ(AudioListener::volume, 1.0f);

    // The controls panel holds time too.
    level.manager().OpenControls();
    EXPECT_EQ(Time::timeScale, 0.0f);
    level.manager().CloseControls();
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// The panel opens at the end of the ad sequence, so without a manager the level has to keep
// running at normal speed.
TEST(Controller, PauseWithoutAnAdsManagerDoesNothing) {
    TestWorld world;
    Level level(world, false);
    level.manager().GamePause();
    world.RunSeconds(5.0f);
    EXPECT_FALSE(level.controller.Shown("PausePanel"));
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST(Controller, RateUsIsOfferedOnEveryThirdLevelUntilThePlayerRated) {
    // Levels 4 and 7 are the ones that ask: counted from 0 they are 3 and 6, both multiples of
    // three. Level 1 is 0 in that count and is left out.
    for (const int number : {1, 2, 3, 4, 5, 7}) {
        TestWorld world;
        PlayerPrefs::SetInt(Keys::selected_level, number);
        Car car = MakeCar(world, {0, 2, 0}, kSmallHull);
        Controller controller = MakeController(world, {car.object}, 7);
        world.Frame();
        controller.manager->ShowRateUs();
        // Level 7 expects 1 and not 2, so the count and the stored rating must start anew with
        // each world.
        EXPECT_EQ(sdk::RateUsPopup::openCount, number == 4 || number == 7 ? 1 : 0) << number;
        // Level 4 alone goes on to send a rating, after which the same level must not ask again.
        if (number != 4) continue;
        ASSERT_NE(sdk::RateUsPopup::Current(), nullptr);
        sdk::RateUsPopup::Current()->Send();
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::RateUs), 1);
        controller.manager->ShowRateUs();
        EXPECT_EQ(sdk::RateUsPopup::openCount, 1);
    }
}

// The popup lies over the level like the platform's dialog: a tap anywhere else lands on it, and each of its
// buttons takes a tap at its own place.
TEST(Controller, TheRatePopupCoversTheLevelAndItsButtonsTakeATap) {
    for (const bool send : {true, false}) {
        SCOPED_TRACE(send ? "sent" : "closed");
        TestWorld world;
        GameObject& canvas = world.Create("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& panel = world.Create("CompletePanel_2", &canvas);
        // Stretched over the whole canvas, so its centre is a spot that the popup has to cover.
        auto* rect = RectTransform::Of(&panel);
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        // Makes the panel a real rival for the tap; once the popup has gone, the last check finds
        // it on top again.
        panel.AddComponent<Image>()->raycastTarget = true;
        world.Frame();
        sdk::RateUsPopup::Open();
        world.Frame();
        // Gives the object that would take a tap at the centre of the given one, or null when
        // nothing is hit.
        const auto top = [](const GameObject* object) {
            const auto hits = EventSystem::RaycastAll(RectTransform::ScreenRectOf(object).center());
            return hits.empty() ? nullptr : hits.front().gameObject;
        };
        EXPECT_EQ(top(&panel), SceneManager::FindByNameOrPath("RateUsPopup", true));
        GameObject* sendButton = SceneManager::FindByNameOrPath("RateUsPopup/SendButton", true);
        GameObject* closeButton = SceneManager::FindByNameOrPath("RateUsPopup/CloseButton", true);
        ASSERT_NE(sendButton, nullptr);
        ASSERT_NE(closeButton, nullptr);
        EXPECT_EQ(top(sendButton), sendButton);
        EXPECT_EQ(top(closeButton), closeButton);
        // Copied out before the tap, because the buttons disappear with the popup.
        const Vector2 at = RectTransform::ScreenRectOf(send ? sendButton : closeButton).center();
        EventSystem::ClickAt(at.x, at.y);
        world.Frame();
        // Sending stores the rating mark; closing leaves it unset, so the popup can be offered
        // again.
        EXPECT_EQ(PlayerPrefs::GetInt(Keys::RateUs), send ? 1 : 0);
        EXPECT_EQ(sdk::RateUsPopup::Current(), nullptr);
        EXPECT_EQ(SceneManager::FindByNameOrPath("RateUsPopup", true), nullptr) << "gone with its buttons";
        EXPECT_EQ(top(&panel), &panel);
    }
}

TEST(Controller, PurchaseGrantsInsideALevel) {
    TestWorld world;
    Level level(world, true);
    // Stored after the level was built, just before the purchase, to show the number being raised
    // from 3 to 29.
    PlayerPrefs::SetInt(Keys::unlocked_levels, 3);
    level.manager().BuyAllIAP_Success();
    // The full bundle also sends the events of the three single purchases, and the checks below
    // confirm the grants of each.
    EXPECT_EQ(EventsStartingWith("iap_"), (std::vector<std::string>{"iap_buy_all", "iap_remove_ads",
                                                                    "iap_unlock_cars", "iap_unlock_levels"}));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::IsAllInAppPurchased), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::IsAdsPurchased), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RemoveAds), 1);
    // The bought cars are numbered 1 to 6; car 0 has no check here.
    for (int car = 1; car <= 6; ++car) EXPECT_EQ(PlayerPrefs::GetInt(Keys::BoughtCar(car)), 1) << car;
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), 29);

    // A larger number of open levels is never lowered.
    PlayerPrefs::SetInt(Keys::unlocked_levels, 40);
    level.manager().UnlockLevelsIAP_Success();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::unlocked_levels), 40);
}

}  // namespace
