#pragma once

#include <string>

#include "sdk/attribution/AdClickAttributes.h"
#include "sdk/attribution/ImpressionAttributes.h"
#include "sdk/attribution/RemoteConfigOptions.h"
#include "sdk/attribution/SolarEngineConfig.h"

namespace sdk {

/// The attribution SDK: it learns where the install came from and what the ads it showed earned.
class SolarEngine {
public:
    /// Prepares the SDK with the application key before consent questions are settled.
    static void PreInitialize(const std::string& appKey);
    /// Starts the SDK; the configuration's completion gets the result code on the SDK's thread.
    static void Initialize(const std::string& appKey, const SolarEngineConfig& config,
                           const RemoteConfigOptions& remoteConfig);
    /// Reports one paid impression.
    static void TrackAdImpression(const ImpressionAttributes& attributes);
    /// Reports one ad click.
    static void TrackAdClick(const AdClickAttributes& attributes);
};

}  // namespace sdk
