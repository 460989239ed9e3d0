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

/// For a run that starts in another scene than the first of the build order: builds the start-up scene's
/// persistent objects (the advertising manager and its services, and, when the run has a feed address, the
/// cross-promotion feed manager, which starts fetching the feed) into the persistent scene, as a normal start
/// leaves them.
void BuildStartupPersistentObjects();
/// True once the persistent services have started as far as a normal start has them by the menu: the
/// advertising SDK initialised and the analytics defaults stored (or found unavailable). True without a
/// manager.
bool StartupServicesSettled();

}  // namespace content
