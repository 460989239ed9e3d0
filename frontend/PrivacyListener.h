#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

class AdsManager;
class Pelt_FirebaseHandler;

namespace frontend {

/// The privacy notice: its accept button hides the notice, records the acceptance and, 5 s later, loads the
/// scene that follows in the build order; its link button opens the privacy policy.
class PrivacyListener : public engine::MonoBehaviour {
    ENGINE_METHODS(PrivacyListener)
public:
    /// The privacy-policy page, shared with the menu's policy button.
    static const std::string kPrivacyPolicyUrl;
    /// Seconds from the acceptance to the next scene.
    static constexpr float kLoadDelay = 5.0f;
    /// What "FirstOpen" holds once the notice was accepted.
    static constexpr int kAccepted = 99;

    engine::Ref<AdsManager> AdmobAdsManager;                   ///< found when created; not used further
    engine::Ref<::Pelt_FirebaseHandler> Pelt_FirebaseHandler;  ///< the analytics start-up; set by the scene

    /// The accept button.
    void OnPressAccept();
    /// The policy button.
    void OnPressPrivacyURL();
    /// Reached by Invoke: loads the scene after this one in the build order.
    void LoadMainMenu();

protected:
    void Awake() override;
};

}  // namespace frontend
