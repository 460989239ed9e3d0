/*
 * Builds the first scene: the advertising and cross-promotion managers, then a notice panel whose
 * two buttons call the PrivacyListener placed on that same panel.
 */
#include "content/frontend/PrivacySceneContent.h"

#include "common/GameFacts.h"
#include "content/services/AdsManagerContent.h"
#include "content/services/CrossPromotionContent.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "frontend/PrivacyListener.h"
#include "services/Pelt_FirebaseHandler.h"

namespace content {

const char* const kPrivacySceneName = GameFacts::kPrivacyScene;

void BuildPrivacyScene(engine::Scene& scene) {
    // The manager lives in the first scene and keeps itself across every later load.
    BuildAdsManager(scene);
    BuildCrossPromotionManager(scene);

    engine::GameObject& canvas = ui::ScreenCanvas(scene.CreateObject("PrivacyCanvas"));
    engine::GameObject& panel = ui::Cover(canvas, "PrivacyPanel");
    auto* listener = panel.AddComponent<frontend::PrivacyListener>();
    // Only objects already in the scene are searched, so this must stay after the manager
    // builders. With several handlers the last one found is kept; with none the listener's field
    // is left untouched.
    for (engine::GameObject* object : scene.AllObjects())
        if (auto* analytics = object->GetComponent<Pelt_FirebaseHandler>())
            listener->Pelt_FirebaseHandler = analytics;

    ui::Label(panel, "Title", "Your privacy");
    ui::Label(panel, "Notice",
              "We use your data to show ads and to improve the game. Read the privacy policy to learn more.");
    // Both buttons only forward to the listener; no binding here hides the panel.
    ui::ButtonTo(panel, "AcceptButton", listener, "OnPressAccept");
    ui::ButtonTo(panel, "PrivacyPolicyButton", listener, "OnPressPrivacyURL");
}

}  // namespace content
