// The result panel: what each prize grants and offers, the multiplier, the gift box and the video offers.
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/text/CultureInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsSimulator.h"
#include "services/AdsManager.h"
#include "tests/wheel/WheelFixture.h"
#include "wheel/FortuneWheel.h"

namespace wheel_tests {
namespace {

using engine::PlayerPrefs;

// Grants a prize as the stop would and lets the panel open.
void Grant(WheelFixture& f, int segment) {
    f.wheel->_selectReward = segment;
    f.wheel->GivePrize();
    f.world.RunSeconds(2.5f);  // the panel's buttons after 0.75 s, the 10X count after 2.25 s
}

TEST(WheelPrizes, EachKindGrantsOffersAndMultipliesAsItsRowSays) {
    struct Row {
        int segment;
        const char* text;
        int coinsAtStop, coinsMultiplied;  // added to a balance of 1000
        int spinsAtStop, spinsMultiplied;  // added to 2 free spins (3 before the spin that used one)
        bool multiply, gift, again, confetti;
        const char* countedTo;  // the panel's text after the multiplier's count
    };
    const Row rows[] = {
        {0, "500", 500, 3000, 0, 0, true, false, false, false, "2,500"},
        {1, "FREE SPIN", 0, 0, 1, 6, true, false, false, true, "8"},
        {2, "1,000", 1000, 6000, 0, 0, true, false, false, true, "5,000"},
        {3, "10X", 2000, 10000, 0, 0, true, false, false, true, "10,000"},
        {5, "GIFT BOX", 0, 0, 0, 0, false, true, false, true, nullptr},
        {7, "DUCK", 0, 0, 0, 0, false, false, true, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("segment " + std::to_string(row.segment));
        WheelFixture f;
        f.Open();
        PlayerPrefs::SetInt(Keys::coins, 1000);
        PlayerPrefs::SetInt(Keys::TotalFreeSpins, 2);
        Grant(f, row.segment);
        EXPECT_EQ(f.prizeText->text, row.segment == 3 ? "2,000" : row.text) << "10X counts 0 to 2,000";
        EXPECT_EQ(WheelFixture::StoredCoins(), 1000 + row.coinsAtStop);
        EXPECT_EQ(WheelFixture::FreeSpins(), 2 + row.spinsAtStop);
        EXPECT_TRUE(f.PanelShown());
        EXPECT_TRUE(f.Shown("CollectBtn"));
        EXPECT_EQ(f.Shown("RewardMultiplyBtn"), row.multiply);
        EXPECT_EQ(f.Shown("OpenGiftBtn"), row.gift);
        EXPECT_EQ(f.Shown("TryAgainBtn"), row.again);
        EXPECT_EQ(f.Shown("ConfettiObj"), row.confetti);
        f.wheel->MultiplyReward();
        f.world.RunSeconds(1.2f);
        EXPECT_EQ(WheelFixture::StoredCoins(), 1000 + row.coinsMultiplied);
        EXPECT_EQ(WheelFixture::FreeSpins(), 2 + row.spinsMultiplied);
        if (row.countedTo) {
            EXPECT_EQ(f.prizeText->text, row.countedTo);
        }
        EXPECT_FALSE(f.Shown("RewardMultiplyBtn"));
        EXPECT_FALSE(f.Shown("ConfettiObj"));
        f.world.RunSeconds(1.0f);
        EXPECT_FALSE(f.PanelShown()) << "closed 2 s after the multiplier";
    }
}

// The wheel closed after the grant, before the panel or its offers showed, opens the panel with the offers of
// its prize when shown again, granting nothing more; a count on the panel cut short shows where it ends.
TEST(WheelPrizes, APanelCutShortByClosingTheWheelOpensWhenShownAgain) {
    struct Case {
        int segment;
        float closedAfter;  // seconds after the grant
        const char* offer;
        const char* text;
    };
    for (const Case& c : {Case{0, 0.2f, "RewardMultiplyBtn", "500"},
                          {5, 0.0f, "OpenGiftBtn", "GIFT BOX"},
                          {7, 0.6f, "TryAgainBtn", "DUCK"},
                          {3, 1.2f, "RewardMultiplyBtn", "2,000"}}) {
        SCOPED_TRACE("segment " + std::to_string(c.segment) + " closed after " +
                     std::to_string(c.closedAfter));
        WheelFixture f;
        f.Open();
        f.wheel->_selectReward = c.segment;
        f.wheel->GivePrize();
        f.world.RunSeconds(c.closedAfter);
        const int coins = WheelFixture::StoredCoins();
        f.Close();
        f.world.RunSeconds(3.0f);
        f.Open();
        f.world.RunSeconds(1.0f);
        EXPECT_TRUE(f.PanelShown());
        EXPECT_TRUE(f.Shown("PrizeCard"));
        EXPECT_TRUE(f.Shown(c.offer));
        EXPECT_TRUE(f.Shown("CollectBtn"));
        EXPECT_EQ(f.prizeText->text, c.text);
        EXPECT_EQ(WheelFixture::StoredCoins(), coins) << "granted once";
        f.wheel->ClosePanel();
        f.Close();
        f.Open();
        f.world.RunSeconds(1.0f);
        EXPECT_FALSE(f.PanelShown()) << "a collected panel stays closed";
    }
}

TEST(WheelPrizes, AnOddSegmentWithAValuePaysItsCoinsUnderItsSpecialName) {
    WheelFixture f(30, {500, 700, 1000, 0, 250, 0, 2000, 0});
    f.Open();
    Grant(f, 1);
    EXPECT_EQ(f.prizeText->text, "FREE SPIN");
    EXPECT_EQ(WheelFixture::StoredCoins(), 1000);
    EXPECT_EQ(WheelFixture::FreeSpins(), 10000);
}

TEST(WheelPrizes, CountsAreWrittenInTheCurrentCulture) {
    WheelFixture f;
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::DeDE());
    f.Open();
    PlayerPrefs::SetInt(Keys::coins, 1000);
    Grant(f, 3);
    f.world.RunSeconds(1.0f);
    EXPECT_EQ(f.prizeText->text, "2.000");
    EXPECT_EQ(f.coinsText->text, "3.000");
    engine::CultureInfo::Reset();
}

// The gift box's re-roll is granted a second after its video, also when Collect reset the selection in
// between; a spin started in between pays it at once and is not cut short by it.
TEST(WheelGiftBox, TheReRollIsPaidWhateverHappensInTheSecondBefore) {
    for (const char* between : {"nothing", "collect", "spin"}) {
        SCOPED_TRACE(between);
        WheelFixture f;
        f.Open();
        Grant(f, 5);
        const int coins = WheelFixture::StoredCoins();
        unsigned seed = 1;  // one that re-rolls the 1,000-coin segment
        for (engine::Random::InitState(seed); engine::Random::Range(0, 8) != 2;
             engine::Random::InitState(++seed)) {
        }
        engine::Random::InitState(seed);
        f.wheel->OpenGiftBox();
        EXPECT_FALSE(f.Shown("PrizeCard"));
        if (std::string(between) == "collect") f.wheel->ClosePanel();
        if (std::string(between) == "spin") {
            f.wheel->ClosePanel();
            f.Spin(0);
            EXPECT_EQ(WheelFixture::StoredCoins(), coins + 1000) << "the gift is paid as the spin starts";
            f.world.RunSeconds(1.5f);
            EXPECT_TRUE(f.wheel->IsSpinning()) << "no grant in the middle of the spin";
            ASSERT_TRUE(f.RunToPanel());
            EXPECT_EQ(WheelFixture::StoredCoins(), coins + 1500);
            continue;
        }
        f.world.RunSeconds(1.8f);
        EXPECT_EQ(f.wheel->SelectedReward(), 2);
        EXPECT_EQ(f.prizeText->text, "1,000");
        EXPECT_EQ(WheelFixture::StoredCoins(), coins + 1000);
        EXPECT_TRUE(f.Shown("PrizeCard"));
        f.world.RunSeconds(3.0f);
        EXPECT_EQ(WheelFixture::StoredCoins(), coins + 1000) << "paid once";
    }
}

// Showing the wheel again makes the segment resting under the pointer touch it anew; the prize on offer
// stays.
TEST(WheelGiftBox, AReRolledPrizeSurvivesClosingAndReopeningTheWheel) {
    WheelFixture f;
    f.Open();
    f.Spin(5);
    ASSERT_TRUE(f.RunToPanel());
    f.world.RunSeconds(1.0f);
    unsigned seed = 1;  // one that re-rolls the 1,000-coin segment
    for (engine::Random::InitState(seed); engine::Random::Range(0, 8) != 2;
         engine::Random::InitState(++seed)) {
    }
    engine::Random::InitState(seed);
    f.wheel->OpenGiftBox();
    f.world.RunSeconds(2.0f);
    const int coins = WheelFixture::StoredCoins();
    f.Close();
    f.Open();
    EXPECT_EQ(f.wheel->SelectedReward(), 2);
    f.wheel->MultiplyReward();
    EXPECT_EQ(WheelFixture::StoredCoins(), coins + 5000);
}

TEST(WheelGiftBox, ReRollsDrawBelowTheNumberOfPrizes) {
    WheelFixture f(30, {500, 0, 1000, 0});
    f.Open();
    for (int i = 0; i < 200; ++i) {
        f.wheel->OpenGiftBox();
        EXPECT_LT(f.wheel->SelectedReward(), 4);
        f.wheel->CancelInvoke();
    }
}

// A spin started in the 2 s after a multiplier is not reset half-way by that multiplier's close.
TEST(WheelGiftBox, ASpinCancelsTheCloseAfterAMultiplier) {
    WheelFixture f;
    f.Open();
    Grant(f, 0);
    f.wheel->MultiplyReward();
    f.Spin(6);
    ASSERT_TRUE(f.RunToPanel());
    EXPECT_EQ(f.wheel->SelectedReward(), 6);
}

TEST(WheelVideos, WithoutAnAdvertisingManagerTheOffersDoNothing) {
    WheelFixture f;
    f.Open();
    PlayerPrefs::SetInt(Keys::TotalFreeSpins, 0);
    Grant(f, 0);
    const int coins = WheelFixture::StoredCoins();
    f.wheel->SpinBtnPressed();
    f.wheel->WatchVideoToMultiplyReward();
    f.wheel->WatchVideoToOpenReward();
    f.world.RunSeconds(12.0f);
    EXPECT_FALSE(f.wheel->IsSpinning());
    EXPECT_TRUE(f.spinButton->interactable);
    EXPECT_EQ(WheelFixture::StoredCoins(), coins);
    EXPECT_EQ(WheelFixture::FreeSpins(), 0);
}

// With no free spin the spin is a video's reward; with the panel hidden while the video plays the spin is
// made when the wheel is shown again, and costs no free spin.
TEST(WheelVideos, AVideoPaysTheSpinAlsoWhenThePanelClosedMeanwhile) {
    for (bool closeDuringVideo : {false, true}) {
        SCOPED_TRACE(closeDuringVideo ? "panel closed during the video" : "panel open");
        WheelFixture f;
        ASSERT_NE(f.StartAds(), nullptr);
        PlayerPrefs::SetInt(Keys::TotalFreeSpins, 0);
        f.Open();
        EXPECT_EQ(f.wheel->PriceText->text, "WATCH VIDEO");
        EXPECT_TRUE(f.Shown("VideoIcon"));
        f.wheel->SpinBtnPressed();
        if (closeDuringVideo) f.Close();
        f.world.RunSeconds(sdk::AdsSimulator::videoSeconds + 1.5f);
        if (closeDuringVideo) {
            EXPECT_FALSE(f.PanelShown());
            f.Open();
        }
        EXPECT_TRUE(f.wheel->IsSpinning());
        ASSERT_TRUE(f.RunToPanel());
        EXPECT_EQ(WheelFixture::FreeSpins(), f.wheel->SelectedReward() == 1 ? 1 : 0);
    }
}

TEST(WheelVideos, ARewardIsDroppedOnceTheWheelIsGone) {
    WheelFixture f;
    ASSERT_NE(f.StartAds(), nullptr);
    f.Open();
    PlayerPrefs::SetInt(Keys::TotalFreeSpins, 0);
    Grant(f, 0);
    const int coins = WheelFixture::StoredCoins();
    f.wheel->WatchVideoToMultiplyReward();
    engine::Object::Destroy(f.panel);
    f.world.RunSeconds(sdk::AdsSimulator::videoSeconds + 2.0f);
    EXPECT_EQ(WheelFixture::StoredCoins(), coins);
}

}  // namespace
}  // namespace wheel_tests
