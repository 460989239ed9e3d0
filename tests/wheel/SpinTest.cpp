// The spin: stops, final angles, selection, the balance and the guards around a spin.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "common/Keys.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/wheel/WheelFixture.h"
#include "wheel/FortuneWheel.h"
#include "wheel/FortuneWheelConfig.h"
#include "wheel/TimerForSpin.h"

namespace wheel_tests {
namespace {

using engine::PlayerPrefs;

// How far the angle a is from b on the circle, in degrees.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(WheelCreation, AFreshStoreGetsTenThousandSpinsAndThreeHundredCoins) {
    WheelFixture f;
    f.Open();
    EXPECT_EQ(WheelFixture::FreeSpins(), 10000);
    EXPECT_EQ(WheelFixture::StoredCoins(), 300);
    EXPECT_EQ(f.coinsText->text, "300");
    EXPECT_EQ(f.wheel->PriceText->text, "10000 FREE SPIN LEFT");
    EXPECT_FALSE(f.Shown("VideoIcon"));
    EXPECT_TRUE(f.Shown("timer4Spin"));
    EXPECT_FALSE(f.PanelShown());
    EXPECT_EQ(f.wheel->audSource.size(), 5u);
    EXPECT_FLOAT_EQ(f.wheel->anglePerReward, 45.0f);
    EXPECT_FLOAT_EQ(f.wheel->anglePerLight, 12.0f);
}

TEST(WheelCreation, SevenPrizesGiveWholeDegreesPerSegment) {
    WheelFixture f(30, {100, 0, 200, 0, 300, 0, 400});
    f.Open();
    EXPECT_FLOAT_EQ(f.wheel->anglePerReward, 51.0f);
}

// Every draw k ends exactly at k x 45 degrees, whatever the wheel started from; the segment then under the
// pointer is the last one to have entered and is what the wheel pays. Draws 8 to 11 stop where 0 to 3 do.
TEST(WheelSpin, EachDrawStopsOnItsSegmentAndPaysIt) {
    WheelFixture f;
    f.Open();
    PlayerPrefs::SetInt(Keys::TotalFreeSpins, 100);
    const char* texts[] = {"500", "FREE SPIN", "1,000", "10X", "250", "GIFT BOX", "2,000", "DUCK"};
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE("draw " + std::to_string(k));
        const int coins = WheelFixture::StoredCoins();
        const int spins = WheelFixture::FreeSpins();
        f.Spin(k);
        EXPECT_EQ(WheelFixture::FreeSpins(), spins - 1);
        ASSERT_TRUE(f.RunToPanel());
        const int segment = k % 8;
        EXPECT_LT(AngleGap(f.Angle(), 45.0f * static_cast<float>(k)), 0.01f) << f.Angle();
        EXPECT_EQ(f.wheel->SelectedReward(), segment);
        EXPECT_EQ(f.prizeText->text, texts[segment]);
        const int paid = segment == 3 ? 2000 : WheelFixture::kPrizes[segment];
        EXPECT_EQ(WheelFixture::StoredCoins(), coins + paid);
        EXPECT_EQ(WheelFixture::FreeSpins(), spins - 1 + (segment == 1 ? 1 : 0));
        f.wheel->ClosePanel();
    }
}

TEST(WheelSpin, TheStopIsExactAtAnyFrameRateAndNoPegPassesUnheard) {
    for (float fps : {24.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(std::to_string(fps) + " frames a second");
        WheelFixture f;
        engine::Engine::Get().frameTime = 1.0f / fps;
        f.Open();
        engine::AudioSource::ClearHistory();
        f.Spin(11);
        const float turns = static_cast<float>(f.config->speedMultiplier);
        ASSERT_TRUE(f.RunToPanel());
        EXPECT_LT(AngleGap(f.Angle(), 135.0f), 0.01f);
        EXPECT_EQ(f.wheel->SelectedReward(), 3);
        // A peg reaches the pointer every 45 degrees of the turn (495 + whole turns), short ticks overlap
        // little.
        const int passes = static_cast<int>((turns * 360.0f + 495.0f) / 45.0f);
        int ticks = 0;
        for (const auto& played : engine::AudioSource::History())
            if (played.clip == "Tick") ++ticks;
        EXPECT_GE(ticks, passes - 1);
        EXPECT_LE(ticks, passes + 1);
    }
}

TEST(WheelSelection, StaysInsideTheSegmentsAndShowsItsTextOnlyWhileTurning) {
    WheelFixture f;
    f.Open();
    for (auto [reported, kept] : {std::pair{8, 7}, {42, 7}, {-1, 0}, {INT_MIN, 0}, {3, 3}}) {
        f.wheel->SetSelectedReward(reported);
        EXPECT_EQ(f.wheel->SelectedReward(), kept) << reported;
        EXPECT_EQ(f.wheel->selectedText->text, "");
    }
    f.Spin(0);
    f.wheel->SetSelectedReward(3);
    EXPECT_EQ(f.wheel->selectedText->text, "10X");
    ASSERT_TRUE(f.RunToPanel());
    EXPECT_EQ(f.wheel->selectedText->text, "500") << "the last text passing the pointer stays after the stop";
    f.wheel->ClosePanel();
    EXPECT_EQ(f.wheel->selectedText->text, "");
}

// A coin prize is a win whatever odd segment passed the pointer last (segment 0 comes just after the duck);
// only the duck is a loss.
TEST(WheelSelection, TheStatementIsAWinForEveryPrizeButTheDuck) {
    WheelFixture f;
    f.Open();
    for (auto [k, statement] : {std::pair{2, "CONGRATS! YOU HAVE WON "},  // passes 1 last
                                {8, "CONGRATS! YOU HAVE WON "},           // 500 coins, passes the duck last
                                {7, " :( BETTER LUCK NEXT TIME"},         // the duck
                                {3, "CONGRATS! YOU HAVE WON "}}) {        // 10X
        SCOPED_TRACE("draw " + std::to_string(k));
        f.wheel->ClosePanel();
        f.Spin(k);
        ASSERT_TRUE(f.RunToPanel());
        EXPECT_EQ(f.statement->text, statement);
    }
}

// The balance counts up for the stop pause and then shows the balance after the grant.
TEST(WheelSpin, TheBalanceCountsUpAndEndsAtTheNewBalance) {
    WheelFixture f;
    f.Open();
    PlayerPrefs::SetInt(Keys::coins, 1000);
    f.Spin(6);  // 2,000 coins
    ASSERT_TRUE(f.RunUntil([&] { return f.coinsText->text == "1000"; }, 12.0f)) << "the count starts plain";
    f.world.RunSeconds(0.25f);
    const std::string midway = f.coinsText->text;
    EXPECT_NE(midway, "1000");
    EXPECT_NE(midway, "3,000");
    ASSERT_TRUE(f.RunToPanel());
    EXPECT_EQ(f.coinsText->text, "3,000");
    f.world.RunSeconds(2.0f);
    EXPECT_EQ(f.coinsText->text, "3,000");
}

// Coins paid elsewhere while the wheel lives are kept: every change and the pause re-read "coins".
TEST(WheelBalance, CoinsEarnedElsewhereSurviveTheWheel) {
    WheelFixture f;
    f.Open();
    PlayerPrefs::SetInt(Keys::coins, 10300);  // the menu's free cash, with the wheel open
    f.Spin(0);
    ASSERT_TRUE(f.RunToPanel());
    EXPECT_EQ(WheelFixture::StoredCoins(), 10800);
    PlayerPrefs::SetInt(Keys::coins, 20000);
    engine::Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(WheelFixture::StoredCoins(), 20000);
    EXPECT_EQ(f.wheel->Coins(), 20000);
}

TEST(WheelBalance, SumsStopAtTheIntRange) {
    WheelFixture f;
    f.Open();
    PlayerPrefs::SetInt(Keys::coins, INT_MAX - 100);
    f.Spin(6);
    ASSERT_TRUE(f.RunToPanel());
    EXPECT_EQ(WheelFixture::StoredCoins(), INT_MAX);
    f.wheel->MultiplyReward();
    EXPECT_EQ(WheelFixture::StoredCoins(), INT_MAX);

    f.wheel->ClosePanel();
    PlayerPrefs::SetInt(Keys::TotalFreeSpins, INT_MAX);
    f.Spin(1);
    ASSERT_TRUE(f.RunToPanel());
    EXPECT_EQ(WheelFixture::FreeSpins(), INT_MAX);
    f.wheel->MultiplyReward();
    EXPECT_EQ(WheelFixture::FreeSpins(), INT_MAX);
}

// Pressing spin, or a spin video's reward, while the wheel turns or stands in its stop pause changes nothing.
TEST(WheelSpin, ARequestDuringASpinSpendsAndChangesNothing) {
    WheelFixture f;
    f.Open();
    PlayerPrefs::SetInt(Keys::coins, 1000);
    f.Spin(6);
    const int spins = WheelFixture::FreeSpins();
    for (float at : {1.0f, 0.0f}) {
        if (at > 0.0f)
            f.world.RunSeconds(at);
        else  // the balance count of the stop pause starts in plain digits
            ASSERT_TRUE(f.RunUntil([&] { return f.coinsText->text == "1000"; }, 12.0f));
        f.Spin(1);
        f.wheel->onClickSpinNow();
        EXPECT_EQ(WheelFixture::FreeSpins(), spins);
        EXPECT_FALSE(f.spinButton->interactable);
    }
    ASSERT_TRUE(f.RunToPanel());
    EXPECT_EQ(f.wheel->SelectedReward(), 6);
    EXPECT_EQ(WheelFixture::FreeSpins(), spins);
}

// The hourly grant during a spin adds its spin but the button stays locked until the prize is granted.
TEST(WheelSpin, TheHourlyGrantLeavesTheButtonOfASpinAlone) {
    WheelFixture f;
    f.Open();
    f.Spin(0);
    f.world.RunSeconds(1.0f);
    const int spins = WheelFixture::FreeSpins();
    f.timer->ActivateFreeSpin();
    EXPECT_EQ(WheelFixture::FreeSpins(), spins + 1);
    EXPECT_FALSE(f.spinButton->interactable);
    ASSERT_TRUE(f.RunToPanel());
    EXPECT_TRUE(f.spinButton->interactable);
}

// A spin whose routine ended because the panel was hidden is finished on the next show, spending nothing.
TEST(WheelSpin, ASpinCutShortByHidingFinishesWhenShownAgain) {
    for (float hideAfter : {2.0f, 0.0f}) {
        SCOPED_TRACE(hideAfter > 0.0f ? "hidden mid-turn" : "hidden in the stop pause");
        WheelFixture f;
        f.Open();
        PlayerPrefs::SetInt(Keys::coins, 1000);
        f.Spin(2);
        const int spins = WheelFixture::FreeSpins();
        if (hideAfter > 0.0f)
            f.world.RunSeconds(hideAfter);
        else  // the balance count of the stop pause starts in plain digits
            ASSERT_TRUE(f.RunUntil([&] { return f.coinsText->text == "1000"; }, 12.0f));
        f.Close();
        f.world.RunSeconds(20.0f);
        EXPECT_EQ(WheelFixture::StoredCoins(), 1000) << "nothing granted while hidden";
        f.Open();
        ASSERT_TRUE(f.RunToPanel());
        EXPECT_LT(AngleGap(f.Angle(), 90.0f), 0.01f);
        EXPECT_EQ(f.wheel->SelectedReward(), 2);
        EXPECT_EQ(WheelFixture::StoredCoins(), 2000);
        EXPECT_EQ(WheelFixture::FreeSpins(), spins);
        EXPECT_TRUE(f.spinButton->interactable);
        EXPECT_TRUE(f.Shown("CloseWheelBtn"));
        f.world.RunSeconds(3.0f);
        EXPECT_EQ(WheelFixture::StoredCoins(), 2000) << "granted once";
    }
}

}  // namespace
}  // namespace wheel_tests
