#pragma once

#include "common/GameFacts.h"

namespace engine {
class Scene;
}

namespace content {

/// The classic generation's all-levels scene.
inline constexpr const char* kClassicLevelSceneName = GameFacts::kClassicLevelScene;

/// Builds "1-ASIL BOLUM": the "Levels" selector with one object per catalogue level id (its run, stops and
/// barriers) and the shared ground, the follow camera with its guide arrow, the HUD (lives, countdown, horn,
/// pause), the result canvas ("winScreen", "loseScreen"), the pause and loading overlay and the LevelLoader.
void BuildClassicLevelScene(engine::Scene& scene);

}  // namespace content
