#pragma once

#include <string>

/// Analytics shortcuts of the game.
class Constant {
public:
    /// Logs "event Is:: " + the name, then sends the analytics event without parameters. Unlike the ad
    /// manager's events it does not wait for the remote-configuration start-up.
    static void LogDesignEvent(const std::string& eventName);
};
