/*
 * Measures the free spin's hour by clock time against a stamp kept in the preferences, so time
 * spent away counts too. OnEnable loads the stamp, Update compares it with the present each frame,
 * and ActivateFreeSpin adds the spin, restarts the stamp and deactivates the object. Disabling,
 * pausing and quitting write the stamp back.
 */
#include "wheel/TimerForSpin.h"

#include <exception>

#include "common/Keys.h"
#include "common/Progress.h"
#include "common/StoredTime.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "wheel/FortuneWheel.h"

namespace Kavrel {

const engine::TimeSpan TimerForSpin::nextFreeTurn = engine::TimeSpan(1, 0, 0);
bool TimerForSpin::isSpinActivated = false;
ENGINE_RESET_STATIC(TimerForSpin::isSpinActivated, false);

void TimerForSpin::Methods(engine::MethodTable<TimerForSpin>& m) {
    m.Add("ActivateFreeSpin", &TimerForSpin::ActivateFreeSpin);
}

// With 59 minutes and 5 seconds left this gives "FREE SPIN IN: 0:59:05".
std::string TimerForSpin::CountdownText(const engine::TimeSpan& remaining) {
    return engine::Format("FREE SPIN IN: {0:D1}:{1:D2}:{2:D2}", remaining.Hours(), remaining.Minutes(),
                          remaining.Seconds());
}

std::string TimerForSpin::StoredStampText(const engine::DateTime& stamp) {
    return StoredTime::Text(stamp);
}

std::optional<engine::DateTime> TimerForSpin::ReadStampText(const std::string& text) {
    return StoredTime::Read(text);
}

void TimerForSpin::OnEnable() {
    // With no stored stamp the default is the present moment, so a first run waits the full hour.
    const std::string text =
        engine::PlayerPrefs::GetString(TIMER_KEY, StoredStampText(engine::DateTime::Now()));
    // A stamp that cannot be read counts as long past: the spin is due at once.
    timeStamp = ReadStampText(text).value_or(engine::DateTime::MinValue());
}

void TimerForSpin::OnDisable() {
    SaveStamp();
}

void TimerForSpin::OnApplicationPause(bool paused) {
    if (paused) SaveStamp();
}

void TimerForSpin::OnApplicationQuit() {
    SaveStamp();
}

void TimerForSpin::SaveStamp() const {
    engine::PlayerPrefs::SetString(TIMER_KEY, StoredStampText(timeStamp));
    engine::PlayerPrefs::Save();
}

void TimerForSpin::Update() {
    try {
        // A stamp of 10:00 read at 10:20 leaves 40 minutes; at 11:00 exactly zero is left, which
        // already grants.
        remainingTime = nextFreeTurn - (engine::DateTime::Now() - timeStamp);
        if (remainingTime.TotalMinutes() > 0.0 || isSpinActivated) {
            if (timerText) timerText->text = CountdownText(remainingTime);
            isSpinActivated = false;
        } else {
            if (timerText) timerText->text = "ONE FREE SPIN AVAILABLE";
            ActivateFreeSpin();
        }
    } catch (const std::exception& e) {
        // Still true only if the exception came out of ActivateFreeSpin; a failure in the time or
        // text steps leaves it false and goes on to the grant below.
        const bool grantFailed = granting_;
        granting_ = false;
        engine::Debug::LogError(std::string("Free spin timer failed: ") + e.what());
        // A grant that failed half-way may already have added its spin; granting again could add a second.
        if (grantFailed) return;
        try {
            ActivateFreeSpin();
        } catch (const std::exception& again) {
            granting_ = false;
            engine::Debug::LogError(std::string("Free spin grant failed: ") + again.what());
        }
    }
}

void TimerForSpin::ActivateFreeSpin() {
    // Stays set if any step below throws, which is how Update recognises a half-finished grant.
    granting_ = true;
    Progress::AddToInt(Keys::TotalFreeSpins, 1);
    if (PriceText)
        PriceText->text = FortuneWheel::PriceTextFor(engine::PlayerPrefs::GetInt(Keys::TotalFreeSpins, 0));
    isSpinActivated = true;
    timeStamp = engine::DateTime::Now();
    // A spin under way keeps its button locked; the grant makes it usable when the spin ends.
    const FortuneWheel* wheel = FortuneWheel::Instance();
    if (SpinButton && !(wheel && wheel->IsSpinning())) SpinButton->interactable = true;
    // Must follow the new stamp, because deactivation runs OnDisable, which saves timeStamp.
    gameObject()->SetActive(false);
    granting_ = false;
}

}  // namespace Kavrel
