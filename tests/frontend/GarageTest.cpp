// The garage: browsing, buying with coins, unlocking by rewarded videos, selecting, and the texts.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MenuManager.h"
#include "sdk/ads/AdsSimulator.h"
#include "services/AdsManager.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using engine::PlayerPrefs;
using frontend::MenuManager;

// Starts the services before the menu, so a video can be ready by the time a test asks for one.
// The advertising manager is used after the menu scene has loaded, so it has to outlive the scene
// it was built in.
class GarageTest : public FrontendTest {
protected:
    void SetUp() override {
        RegisterScenes();
        ads = StartServices();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them.
        ASSERT_NE(ads, nullptr);
        menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
    }
    // Asks for a video for the car on show and waits until the reward had its chance to run.
    void WatchVideo() {
        // This leaves the helper but not the calling test, whose own checks then fail as well.
        ASSERT_TRUE(RunUntil([this] { return ads->IsShowBothRADsReady(); }, 5.0f)) << "no video ready";
        menu->WatchVideoToUnlockCar();
        world.RunSeconds(sdk::AdsSimulator::videoSeconds + 1.5f);
    }
    std::string Counter() const { return menu->remainingRewardedVideoAds->text; }
    // Counts cars from 1, as the store keys and the "Car1" objects do, while EnableCar and
    // carNumber count from 0: index 5 is car 6.
    static bool Owned(int n) { return PlayerPrefs::GetInt(Keys::BoughtCar(n)) == 1; }

    AdsManager* ads = nullptr;
    MenuManager* menu = nullptr;
};

// With six cars, going back from index 0 gives 5, and going on from 5 gives 0.
TEST_F(GarageTest, BrowsingWrapsAtBothEndsAndShowsOneCar) {
    menu->PreviousCar();
    EXPECT_EQ(menu->carNumber, 5);
    EXPECT_TRUE(Active("Turntable/Car6"));
    EXPECT_FALSE(Active("Turntable/Car1"));
    menu->NextCar();
    EXPECT_EQ(menu->carNumber, 0);
    EXPECT_TRUE(Active("Turntable/Car1"));
    EXPECT_FALSE(Active("Turntable/Car6"));
    world.Frame();
    EXPECT_GE(world.scene().AllObjects().size(), 1u);
    EXPECT_NE(engine::SceneManager::FindByNameOrPath("ClickSound(Clone)", true), nullptr);
}

TEST_F(GarageTest, AStoredCarOutsideTheGarageShowsTheNearestOne) {
    struct Case {
        int stored;
        int shown;
    };
    // Values past the end show index 5 and negative ones index 0. INT_MAX also covers arithmetic
    // on the stored number, where adding 1 would overflow.
    for (const Case c : {Case{9, 5}, Case{-3, 0}, Case{INT_MAX, 5}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt(Keys::selected_car, c.stored);
        menu->ChangeCarbacktoSelectedCar();
        EXPECT_EQ(menu->carNumber, c.shown);
        EXPECT_TRUE(Active("Turntable/Car" + std::to_string(c.shown + 1)));
        EXPECT_NE(Counter(), "0 / 0");
    }
    // The buy button of the car shown works as for any car.
    PlayerPrefs::SetInt(Keys::coins, menu->carPrice[5]);
    menu->BuyCar();
    EXPECT_TRUE(Owned(6));
}

// Checks both sides of the limit: at a price of 5,000 a balance of 4,999 is refused and stays
// untouched, while 5,000 buys the car and leaves 0.
TEST_F(GarageTest, ACarIsBoughtWithExactlyItsPriceAndRefusedWhenTheBalanceIsShort) {
    menu->EnableCar(1);
    const int price = menu->carPrice[1];
    PlayerPrefs::SetInt(Keys::coins, price - 1);
    menu->BuyCar();
    EXPECT_FALSE(Owned(2));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), price - 1);
    EXPECT_TRUE(Object("buyBtn").activeSelf());

    PlayerPrefs::SetInt(Keys::coins, price);
    menu->BuyCar();
    EXPECT_TRUE(Owned(2));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 0);
    EXPECT_TRUE(EventSent("car2_bought"));
    EXPECT_FALSE(Object("buyBtn").activeSelf());
    EXPECT_FALSE(Object("lockedImage").activeSelf());
    EXPECT_TRUE(Object("selectBtn").activeSelf());

    // The balance is filled up again so that ownership is the one reason left to refuse the sale.
    PlayerPrefs::SetInt(Keys::coins, price);
    menu->BuyCar();  // an owned car is not sold twice
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), price);
}

// The counter shows the videos still to watch over the number needed, so two of three videos give
// "1 / 3".
TEST_F(GarageTest, TheThirdCarUnlocksAfterThreeVideosAndItsCounterSurvivesBrowsing) {
    menu->EnableCar(2);
    EXPECT_EQ(Counter(), "3 / 3");
    WatchVideo();
    WatchVideo();
    EXPECT_EQ(Counter(), "1 / 3");
    EXPECT_FALSE(Owned(3));
    // Moving to the next car and back makes the menu show this car's counter afresh, so the count
    // must not be lost with the display.
    menu->NextCar();
    menu->PreviousCar();
    EXPECT_EQ(Counter(), "1 / 3");
    WatchVideo();
    EXPECT_TRUE(Owned(3));
    EXPECT_EQ(Counter(), "0 / 3");
    EXPECT_TRUE(EventSent("rv_car_3"));
}

TEST_F(GarageTest, TheSixthCarHasItsOwnVideoCount) {
    menu->EnableCar(5);
    EXPECT_EQ(menu->videoCount, 6);
    EXPECT_EQ(Counter(), "6 / 6");
    // A count already past the target (from an older version's rule) still unlocks at the next video.
    PlayerPrefs::SetInt(Keys::RewardedVideoForCarCount(6), 7);
    // The count was already past 6 before this video, so a rule that waited for exactly 6 would
    // never unlock the car.
    WatchVideo();
    EXPECT_TRUE(Owned(6));

    // The largest count a store can hold stays there rather than wrapping below the target.
    menu->EnableCar(4);
    PlayerPrefs::SetInt(Keys::RewardedVideoForCarCount(5), INT_MAX);
    WatchVideo();
    EXPECT_TRUE(Owned(5));
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RewardedVideoForCarCount(5)), INT_MAX);
}

// The reward belongs to index 1, car 2, although index 2 is on show when it arrives. Car 3
// therefore keeps a count of 0 and its full "3 / 3".
TEST_F(GarageTest, AVideoCountsTowardTheCarOnShowWhenItWasRequested) {
    menu->EnableCar(1);
    // The steps of WatchVideo are written out here because the browsing has to happen between the
    // request and the reward.
    ASSERT_TRUE(RunUntil([this] { return ads->IsShowBothRADsReady(); }, 5.0f));
    menu->WatchVideoToUnlockCar();
    menu->NextCar();  // browses on while the video plays
    world.RunSeconds(sdk::AdsSimulator::videoSeconds + 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RewardedVideoForCarCount(2)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RewardedVideoForCarCount(3)), 0);
    EXPECT_EQ(menu->carNumber, 2);
    EXPECT_EQ(Counter(), "3 / 3");
}

TEST_F(GarageTest, ALeftVideoAddsNothing) {
    menu->EnableCar(1);
    sdk::AdsSimulator::viewer = sdk::AdsSimulator::Viewer::Leave;
    // Waits as long as for a watched video, so a reward that came late would still be noticed.
    WatchVideo();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::RewardedVideoForCarCount(2)), 0);
    EXPECT_EQ(Counter(), "2 / 2");
}

// The selection is stored as the index 3, while ownership of the same car is stored under number
// 4.
TEST_F(GarageTest, SelectingStoresTheCarAndGoingBackShowsTheDrivenOne) {
    menu->EnableCar(3);
    PlayerPrefs::SetInt(Keys::BoughtCar(4), 1);
    menu->SelectCar();
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::selected_car), 3);
    EXPECT_TRUE(Active("MainMenu"));
    // Browsing alone must not change the stored selection, so going back returns to index 3.
    menu->EnableCar(5);
    menu->ChangeCarbacktoSelectedCar();
    EXPECT_EQ(menu->carNumber, 3);
    EXPECT_TRUE(Active("Turntable/Car4"));
}

TEST_F(GarageTest, ThePriceAndTheBalanceUseThousandsSeparators) {
    PlayerPrefs::SetInt(Keys::coins, 1234567);
    menu->EnableCar(1);
    // The balance was written straight to the store, so a frame runs before the text is read.
    world.Frame();
    EXPECT_EQ(menu->scoreText->text, "1,234,567");
    EXPECT_EQ(menu->carPriceText->text, "5,000");
    menu->EnableCar(0);  // the first car costs nothing: no price shown
    PlayerPrefs::SetInt(Keys::coins, 0);
    world.Frame();
    EXPECT_EQ(menu->carPriceText->text, "");
    EXPECT_EQ(menu->scoreText->text, "0");
}

// After 0.1 s the bar must be on its way, neither at 0 nor at its target. After 5 s more it may
// differ by 0.01, since easing need not land on the exact value.
TEST_F(GarageTest, TheStatisticBarsEaseTowardTheCarOnShow) {
    menu->EnableCar(5);
    world.RunSeconds(0.1f);
    const float early = menu->powerBar->fillAmount();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, menu->power[5]);
    world.RunSeconds(5.0f);
    EXPECT_NEAR(menu->powerBar->fillAmount(), menu->power[5], 0.01f);
}

}  // namespace
