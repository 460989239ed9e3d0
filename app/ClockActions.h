#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace app {

/// The play script's verbs on the game's local clock:
///
///     clock set YYYY-MM-DDTHH:MM:SS   the local clock reads that moment from now on and runs on with game
///                                     time (without it the executable reads the machine's clock)
///     clock advance [-]H:MM:SS        moves the local clock forwards, or back with a minus sign
///
/// A malformed moment or duration is bad input when the script is read; a move past the calendar's ends is
/// bad input when the line runs.
class ClockActions {
public:
    /// Adds the verbs to ScriptActions.
    static void Register();

    /// A moment written YYYY-MM-DDTHH:MM:SS; nothing when it is not one or not a real date.
    static std::optional<engine::DateTime> ParseMoment(const std::string& text);
    /// A duration written [-]H:MM:SS (any number of hours, minutes and seconds below 60); nothing otherwise.
    static std::optional<engine::TimeSpan> ParseDuration(const std::string& text);
};

}  // namespace app
