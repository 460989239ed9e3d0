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
    /// Every event that left the game while they are kept, in order.
    static const std::vector<std::string>& SentEvents();
    /// Whether the events that leave are kept for SentEvents (on by default). A run of the executable keeps
    /// none: its transcript shows each, and a long run must not grow with them.
    static void KeepSentEvents(bool keep);
    /// No events, collection on, events kept (tests, through Statics).
    static void Reset();
};

}  // namespace sdk
