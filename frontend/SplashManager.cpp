#include "frontend/SplashManager.h"

#include <algorithm>

#include "common/GameFacts.h"
#include "common/Keys.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"

namespace frontend {

void SplashManager::Methods(engine::MethodTable<SplashManager>& m) {
    m.Add("LoadMainMenu", &SplashManager::LoadMainMenu);
    m.Add("ShowMBanner", &SplashManager::ShowMBanner);
}

void SplashManager::Start() {
    if (LoadingBar) LoadingBar->SetFillAmount(0.0f);
    Invoke("LoadMainMenu", LoadingDelay);
    StartCoroutine(ForceUpdateVolume(engine::PlayerPrefs::GetFloat(Keys::audioVolume, 1.0f)));
}

void SplashManager::Update() {
    if (!LoadingBar) return;
    // Without a positive delay there is no share to show; the menu loads at once anyway.
    if (LoadingDelay > 0.0f) LoadingBar->SetFillAmount(std::clamp(t / LoadingDelay, 0.0f, 1.0f));
    t += engine::Time::deltaTime;
}

void SplashManager::LoadMainMenu() {
    engine::SceneManager::LoadScene(GameFacts::kMenuScene);
}

void SplashManager::ShowMBanner() {
    if (auto* adsManager = engine::FindObjectOfType<AdsManager>()) adsManager->ShowAd_BannerMediumView();
}

engine::Routine SplashManager::ForceUpdateVolume(float volume) {
    co_await engine::WaitForEndOfFrame{};
    engine::AudioListener::volume = volume;
    engine::Debug::Log("Forced volume update: " + engine::ToText(volume));
}

}  // namespace frontend
