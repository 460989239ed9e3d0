#pragma once

#include <string>

#include "services/AdmobGAEvents.h"

/// Sends ad-step analytics events by name.
class AdmobGA_Helper {
public:
    /// Sends the event through Constant::LogDesignEvent (not held back by the start-up).
    static void LogGAEvent(const std::string& log);
    /// Sends the event named for the member; some members send nothing.
    static void GA_Log(AdmobGAEvents log);
    /// The event name of a member, or empty for the members that send nothing.
    static std::string EventName(AdmobGAEvents log);
};
