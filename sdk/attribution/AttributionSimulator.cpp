/*
 * Defines the shared state behind the attribution SDK's simulation: settings that can be changed,
 * and what the SDK was given. Record funnels transcript lines to the main thread.
 */
#include "sdk/attribution/AttributionSimulator.h"

#include "engine/MainThreadQueue.h"
#include "engine/Statics.h"
#include "engine/Transcript.h"

namespace sdk {

int AttributionSimulator::initCode = 0;
float AttributionSimulator::initSeconds = 0.1f;
std::string AttributionSimulator::preInitKey;
std::string AttributionSimulator::initKey;
SolarEngineConfig AttributionSimulator::initConfig;
RemoteConfigOptions AttributionSimulator::initRemoteConfig;
int AttributionSimulator::initCount = 0;
bool AttributionSimulator::keepReports = true;
std::vector<ImpressionAttributes> AttributionSimulator::impressions;
std::vector<AdClickAttributes> AttributionSimulator::clicks;

// Initialising this constant is what registers Reset with Statics, before any test calls it.
const bool attributionSimulatorReset = engine::Statics::Register([] { AttributionSimulator::Reset(); });

void AttributionSimulator::Record(const std::string& detail) {
    // The queued lambda holds its own copy of the text, since the caller's string may be gone when
    // it runs.
    if (engine::MainThreadQueue::IsMainThread())
        engine::Transcript::Write("attribution", detail);
    else
        engine::MainThreadQueue::Post([detail] { engine::Transcript::Write("attribution", detail); });
}

void AttributionSimulator::Reset() {
    // These values repeat the initialisers above, so a new default has to be set in both places.
    initCode = 0;
    initSeconds = 0.1f;
    preInitKey.clear();
    initKey.clear();
    initConfig = SolarEngineConfig{};
    initRemoteConfig = RemoteConfigOptions{};
    initCount = 0;
    keepReports = true;
    impressions.clear();
    clicks.clear();
}

}  // namespace sdk
