#pragma once

namespace engine {
class Scene;
}

namespace app_tests {

/// Fills the script tests' small scene "Startup": a screen "StartupScreen" with a greeter and its
/// "StartButton", whose click runs StartupGreeter.Greet.
void BuildStartupScene(engine::Scene& scene);

}  // namespace app_tests
