/*
 * Takes the player from the privacy notice to the next scene. Accepting hides the notice, records
 * the acceptance and schedules LoadMainMenu by the name registered in Methods, so the two strings
 * must match. The policy button only opens the page and leaves the notice as it is.
 */
#include "frontend/PrivacyListener.h"

#include "common/Keys.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "services/AdsManager.h"
#include "services/Pelt_FirebaseHandler.h"

namespace frontend {

const std::string PrivacyListener::kPrivacyPolicyUrl = "https://parkinggame.example.com/privacy-policy";

void PrivacyListener::Methods(engine::MethodTable<PrivacyListener>& m) {
    m.Add("OnPressAccept", &PrivacyListener::OnPressAccept);
    m.Add("OnPressPrivacyURL", &PrivacyListener::OnPressPrivacyURL);
    m.Add("LoadMainMenu", &PrivacyListener::LoadMainMenu);
}

void PrivacyListener::Awake() {
    AdmobAdsManager = engine::FindObjectOfType<AdsManager>();
}

void PrivacyListener::OnPressAccept() {
    // Hiding the panel does not cancel the load: invocations run on while their object is hidden.
    gameObject()->SetActive(false);
    engine::PlayerPrefs::SetInt(Keys::FirstOpen, kAccepted);
    Invoke("LoadMainMenu", kLoadDelay);
}

void PrivacyListener::OnPressPrivacyURL() {
    engine::Application::OpenURL(kPrivacyPolicyUrl);
}

void PrivacyListener::LoadMainMenu() {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    // With no active scene this is -1, which the check below refuses. In a build of four scenes,
    // index 3 gives 4, which equals the count and is refused too; index 0 gives 1 and loads.
    const int next = active ? active->buildIndex() + 1 : -1;
    if (next <= 0 || next >= engine::SceneManager::sceneCountInBuildSettings()) {
        engine::Debug::LogError("PrivacyListener: no scene follows this one in the build order");
        return;
    }
    engine::SceneManager::LoadScene(next);
}

}  // namespace frontend
