#pragma once

#include <optional>
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Kavrel {

/// The prize wheel's hourly free spin: counts down an hour from a stored time stamp, then grants one free
/// spin and switches itself off until the wheel is made again.
class TimerForSpin : public engine::MonoBehaviour {
    ENGINE_METHODS(TimerForSpin)
public:
    /// The preference key of the time stamp.
    static constexpr const char* TIMER_KEY = "TIMER_KEY";
    /// The period between two hourly grants.
    static const engine::TimeSpan nextFreeTurn;
    /// Set by a grant; cleared when the countdown is shown and when a spin starts.
    static bool isSpinActivated;

    engine::Text* timerText = nullptr;     ///< the countdown or the availability text
    engine::TimeSpan remainingTime;        ///< the period minus the time since the stamp, every frame
    engine::DateTime timeStamp;            ///< the moment the hour is counted from
    engine::Button* SpinButton = nullptr;  ///< the wheel's spin button, made usable at a grant
    engine::Text* PriceText = nullptr;     ///< the wheel's price text, refreshed at a grant

    /// Grants one free spin, restarts the hour from now and switches the timer off.
    void ActivateFreeSpin();

    /// The countdown text of a remaining time: its hours, minutes and seconds parts (days left out).
    static std::string CountdownText(const engine::TimeSpan& remaining);
    /// The stored form of a stamp (StoredTime's).
    static std::string StoredStampText(const engine::DateTime& stamp);
    /// Reads a stored stamp as StoredTime does; nothing for a text that is neither of its forms.
    static std::optional<engine::DateTime> ReadStampText(const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SaveStamp() const;
    bool granting_ = false;  // inside ActivateFreeSpin: a failure there must not grant a second time
};

}  // namespace Kavrel
