#pragma once

#include <string>
#include <vector>

#include "sdk/attribution/AdClickAttributes.h"
#include "sdk/attribution/ImpressionAttributes.h"
#include "sdk/attribution/RemoteConfigOptions.h"
#include "sdk/attribution/SolarEngineConfig.h"

namespace sdk {

/// The attribution SDK's control surface and its record of what it received.
class AttributionSimulator {
public:
    /// The code the initialisation reports (0: success).
    static int initCode;
    /// Seconds the initialisation takes.
    static float initSeconds;

    /// What the SDK was started with (the key as given, for tests only: it is never printed in full).
    static std::string preInitKey;
    static std::string initKey;
    static SolarEngineConfig initConfig;
    static RemoteConfigOptions initRemoteConfig;
    static int initCount;
    /// Whether the reports are kept below (true). A run of the executable keeps none: its transcript shows
    /// each, and a long run must not grow with them.
    static bool keepReports;
    /// Every report received while they are kept, in order.
    static std::vector<ImpressionAttributes> impressions;
    static std::vector<AdClickAttributes> clicks;

    /// Service use: writes an "attribution" transcript line on the main thread (queued from another).
    static void Record(const std::string& detail);
    /// Back to the defaults, with no records.
    static void Reset();
};

}  // namespace sdk
