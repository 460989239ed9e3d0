// The hourly free spin: countdown texts, grants, the stored stamp and when it is written.
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transcript.h"
#include "engine/text/CultureInfo.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/wheel/WheelFixture.h"
#include "wheel/FortuneWheel.h"
#include "wheel/TimerForSpin.h"

namespace wheel_tests {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using Kavrel::TimerForSpin;

const DateTime kNoon(2026, 1, 1, 12, 0, 0);

std::string TimerText(const WheelFixture& f) {
    return f.timer->timerText->text;
}

// Opens the wheel with the stamp stored `ago` before noon (in the stored form), on a clock set at noon.
void OpenWithStampAgo(WheelFixture& f, TimeSpan ago) {
    Clock::SetNow(kNoon);
    PlayerPrefs::SetString(TimerForSpin::TIMER_KEY, TimerForSpin::StoredStampText(kNoon - ago));
    f.Open();
}

TEST(WheelTimer, CountsDownTheHourFromTheStamp) {
    struct Case {
        TimeSpan ago;
        const char* text;
    };
    for (const Case& c : {Case{TimeSpan(0, 0, 30), "FREE SPIN IN: 0:59:30"},
                          Case{TimeSpan(0, 59, 55), "FREE SPIN IN: 0:00:05"},
                          // a clock moved back a day and an hour: only the hours, minutes and seconds show
                          Case{-TimeSpan(1, 1, 0, 0), "FREE SPIN IN: 2:00:00"}}) {
        SCOPED_TRACE(c.text);
        WheelFixture f;
        OpenWithStampAgo(f, c.ago - TimeSpan::FromSeconds(0.5));  // read half a second into the shown second
        EXPECT_EQ(TimerText(f), c.text);
        EXPECT_EQ(WheelFixture::FreeSpins(), 10000);
        EXPECT_TRUE(f.Shown("timer4Spin"));
    }
}

TEST(WheelTimer, TheCountdownTextShowsHoursMinutesAndSeconds) {
    EXPECT_EQ(TimerForSpin::CountdownText(TimeSpan(0, 59, 30)), "FREE SPIN IN: 0:59:30");
    EXPECT_EQ(TimerForSpin::CountdownText(TimeSpan(0, 0, 5)), "FREE SPIN IN: 0:00:05");
    EXPECT_EQ(TimerForSpin::CountdownText(TimeSpan(1, 2, 0, 0)), "FREE SPIN IN: 2:00:00");
}

// A past hour, an unreadable stamp or a day's absence grant exactly one spin, once per wheel lifetime.
TEST(WheelTimer, ADueHourGrantsOneSpinAndSwitchesTheTimerOff) {
    for (const char* stored : {"past hour", "a day", "garbage", ""}) {
        SCOPED_TRACE(stored);
        WheelFixture f;
        Clock::SetNow(kNoon);
        const std::string which = stored;
        if (which == "past hour")
            PlayerPrefs::SetString(TimerForSpin::TIMER_KEY,
                                   TimerForSpin::StoredStampText(kNoon - TimeSpan(1, 0, 1)));
        else if (which == "a day")
            PlayerPrefs::SetString(TimerForSpin::TIMER_KEY, TimerForSpin::StoredStampText(kNoon.AddDays(-1)));
        else
            PlayerPrefs::SetString(TimerForSpin::TIMER_KEY, stored);
        f.Open();
        EXPECT_EQ(WheelFixture::FreeSpins(), 10001);
        EXPECT_EQ(TimerText(f), "ONE FREE SPIN AVAILABLE");
        EXPECT_EQ(f.wheel->PriceText->text, "10001 FREE SPIN LEFT");
        EXPECT_FALSE(f.Shown("timer4Spin"));
        EXPECT_TRUE(TimerForSpin::isSpinActivated);
        const auto stamp = TimerForSpin::ReadStampText(PlayerPrefs::GetString(TimerForSpin::TIMER_KEY));
        ASSERT_TRUE(stamp.has_value());
        EXPECT_LT(engine::TimeSpan(DateTime::Now() - *stamp).TotalSeconds(), 0.2) << "the hour restarts now";

        Clock::Advance(TimeSpan(3, 0, 0));
        f.world.RunSeconds(1.0f);
        f.Close();
        f.Open();
        EXPECT_EQ(WheelFixture::FreeSpins(), 10001) << "one grant per wheel lifetime";
    }
}

TEST(WheelTimer, AFreshInstallGrantsTheFirstSpinAnHourAfterTheFirstShowing) {
    WheelFixture f;
    Clock::SetNow(kNoon);
    f.Open();
    EXPECT_EQ(TimerText(f), "FREE SPIN IN: 0:59:59");
    Clock::Advance(TimeSpan(0, 59, 58));
    f.world.RunSeconds(0.5f);
    EXPECT_EQ(WheelFixture::FreeSpins(), 10000);
    Clock::Advance(TimeSpan(0, 0, 2));
    f.world.Frame();
    EXPECT_EQ(WheelFixture::FreeSpins(), 10001);
}

// The stamp is stored culture-free, so a change of culture reads it right; a general text written in a
// culture is still read in that culture, and one that reads in neither form counts as long past.
TEST(WheelTimer, TheStampReadsBackInAnyCulture) {
    const DateTime stamp(2026, 3, 4, 5, 6, 7);
    const std::string stored = TimerForSpin::StoredStampText(stamp);
    EXPECT_EQ(stored, "2026-03-04T05:06:07.0000000");
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::DeDE());
    EXPECT_EQ(TimerForSpin::ReadStampText(stored), stamp);
    EXPECT_EQ(TimerForSpin::ReadStampText("04.03.2026 05:06:07"), stamp);
    EXPECT_FALSE(TimerForSpin::ReadStampText("3/4/2026 5:06:07 AM").has_value());
    engine::CultureInfo::Reset();
    EXPECT_EQ(TimerForSpin::ReadStampText("3/4/2026 5:06:07 AM"), stamp);
    EXPECT_FALSE(TimerForSpin::ReadStampText("soon").has_value());
}

TEST(WheelTimer, TheStampIsWrittenOnDisableAndPauseButNotOnResume) {
    WheelFixture f;
    Clock::SetNow(kNoon);
    f.Open();
    PlayerPrefs::DeleteKey(TimerForSpin::TIMER_KEY);
    engine::Engine::Get().SendApplicationPause(false);
    EXPECT_FALSE(PlayerPrefs::HasKey(TimerForSpin::TIMER_KEY));
    engine::Engine::Get().SendApplicationPause(true);
    EXPECT_EQ(PlayerPrefs::GetString(TimerForSpin::TIMER_KEY), "2026-01-01T12:00:00.0000000");
    PlayerPrefs::DeleteKey(TimerForSpin::TIMER_KEY);
    f.Close();
    EXPECT_EQ(PlayerPrefs::GetString(TimerForSpin::TIMER_KEY), "2026-01-01T12:00:00.0000000");
}

// A scene that left the timer's texts and button out still gets exactly one spin per grant.
TEST(WheelTimer, AGrantWithoutItsSceneReferencesAddsOneSpin) {
    WheelFixture f;
    f.timer->PriceText = nullptr;
    f.timer->SpinButton = nullptr;
    f.timer->timerText = nullptr;
    Clock::SetNow(kNoon);
    PlayerPrefs::SetString(TimerForSpin::TIMER_KEY, "");
    f.Open();
    EXPECT_EQ(WheelFixture::FreeSpins(), 10001);
    EXPECT_FALSE(f.Shown("timer4Spin"));
}

}  // namespace
}  // namespace wheel_tests
