#pragma once

#include <string>
#include <vector>

namespace sdk {

/// Analytics: named events leave the game while the platform is available and collection is on.
class FirebaseAnalytics {
public:
    /// Sends an event without parameters (an "event" transcript line when it leaves the game).
    static void LogEvent(const std::string& name);
    /// Switches collection on or off (on by default).
    static void SetAnalyticsCollectionEnabled(bool enabled);
    /// Whether collection is on.
    static bool CollectionEnabled();
    /// Every event that left the game, in order.
    static const std::vector<std::string>& SentEvents();
    /// No events, collection on (tests, through Statics).
    static void Reset();
};

}  // namespace sdk
