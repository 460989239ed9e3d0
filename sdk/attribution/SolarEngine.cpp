/*
 * Stands in for an attribution service: calls copy their arguments into AttributionSimulator's
 * static fields and record a line there, with application keys and ad ids passed through
 * Identifier::Mask first. Initialize also schedules its completion on ServiceThread, while the
 * other calls finish before they return.
 */
#include "sdk/attribution/SolarEngine.h"

#include <fmt/format.h>

#include "sdk/Identifier.h"
#include "sdk/ServiceThread.h"
#include "sdk/attribution/AttributionSimulator.h"

namespace sdk {

void SolarEngine::PreInitialize(const std::string& appKey) {
    AttributionSimulator::preInitKey = appKey;
    AttributionSimulator::Record("preinit " + Identifier::Mask(appKey));
}

void SolarEngine::Initialize(const std::string& appKey, const SolarEngineConfig& config,
                             const RemoteConfigOptions& remoteConfig) {
    AttributionSimulator::initKey = appKey;
    AttributionSimulator::initConfig = config;
    AttributionSimulator::initRemoteConfig = remoteConfig;
    // A repeated call overwrites the key and settings above but adds to the count, so two calls
    // leave 2 here and the second call's configuration.
    ++AttributionSimulator::initCount;
    AttributionSimulator::Record("init " + Identifier::Mask(appKey));
    // Copied so that the scheduled work owns the callback; `config` is a reference and may be gone
    // when the delay ends.
    auto completed = config.initCompletedCallback;
    ServiceThread::Schedule(AttributionSimulator::initSeconds, [completed] {
        // Read when the work runs, so a code set during the delay is the one reported.
        const int code = AttributionSimulator::initCode;
        AttributionSimulator::Record(fmt::format("initialized code={}", code));
        if (completed) completed(code);
    });
}

void SolarEngine::TrackAdImpression(const ImpressionAttributes& attributes) {
    // The switch governs the stored copy alone; the line below is recorded either way.
    if (AttributionSimulator::keepReports) AttributionSimulator::impressions.push_back(attributes);
    AttributionSimulator::Record(fmt::format("impression type={} ad_id={} ecpm={} {} platform={}/{}",
                                             attributes.ad_type, Identifier::Mask(attributes.ad_id),
                                             attributes.ad_ecpm, attributes.currency_type,
                                             attributes.ad_platform, attributes.mediation_platform));
}

void SolarEngine::TrackAdClick(const AdClickAttributes& attributes) {
    if (AttributionSimulator::keepReports) AttributionSimulator::clicks.push_back(attributes);
    AttributionSimulator::Record(fmt::format("click type={} ad_id={} platform={}/{}", attributes.ad_type,
                                             Identifier::Mask(attributes.ad_id), attributes.ad_platform,
                                             attributes.mediation_platform));
}

}  // namespace sdk
