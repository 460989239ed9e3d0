#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The name of the splash scene, second in the build order.
extern const char* const kSplashSceneName;

/// Fills the splash: "SplashCanvas" with the splash controller, its "LoadingBar" and a line of loading hints.
void BuildSplashScene(engine::Scene& scene);

}  // namespace content
