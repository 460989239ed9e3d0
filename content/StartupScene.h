#pragma once

namespace engine {
class Scene;
}

namespace content {

/// Fills the placeholder first scene "Startup": a screen "StartupScreen" with a greeter and its
/// "StartButton", whose click runs StartupGreeter.Greet. The game's own first scenes replace it.
void BuildStartupScene(engine::Scene& scene);

}  // namespace content
