#pragma once

#include "common/GameFacts.h"

namespace engine {
class Scene;
}

namespace content {

/// The classic generation's loading scene.
inline constexpr const char* kClassicLoadingSceneName = GameFacts::kClassicLoadingScene;

/// Builds "LoadingScene": a full-screen panel with the loader (`LoadScene`), its percent text "ProgressText",
/// its slider "LoadingSlider" and the "Loadingtext" notice.
void BuildClassicLoadingScene(engine::Scene& scene);

}  // namespace content
