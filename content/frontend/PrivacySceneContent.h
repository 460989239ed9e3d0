#pragma once

namespace engine {
class Scene;
}

namespace content {

/// The name of the privacy scene, the first of the build order.
extern const char* const kPrivacySceneName;

/// Fills the privacy scene: the advertising manager with everything below it, and the notice
/// "PrivacyCanvas/PrivacyPanel" with its "AcceptButton" and "PrivacyPolicyButton".
void BuildPrivacyScene(engine::Scene& scene);

}  // namespace content
