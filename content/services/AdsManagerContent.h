#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The remote-configuration key of the ad switch that the start-up scene's manager reads (a test value).
extern const char* const kAdsSwitchKey;

/// Creates the "AdsManager" object of the start-up scene, as its editor file describes it: the manager with
/// its test ad units, the remote-configuration key and the attribution key, and below it the loading panels,
/// the reward window, the timer, the app-open controller, the consent message, the analytics start-up and the
/// low-memory report. The manager keeps the object across scene loads.
void BuildAdsManager(engine::Scene& scene);

}  // namespace content
