/*
 * Start queues the menu load by name and begins the volume routine, while Update only draws
 * progress. The bar keeps its own clock, t, and never triggers the load.
 */
#include "frontend/SplashManager.h"

#include <algorithm>

#include "common/GameFacts.h"
#include "common/SoundSettings.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "services/AdsManager.h"

namespace frontend {

void SplashManager::Methods(engine::MethodTable<SplashManager>& m) {
    // Invoke finds the method by this string, so it must match the one in Start.
    m.Add("LoadMainMenu", &SplashManager::LoadMainMenu);
    m.Add("ShowMBanner", &SplashManager::ShowMBanner);
}

void SplashManager::Start() {
    if (LoadingBar) LoadingBar->SetFillAmount(0.0f);
    Invoke("LoadMainMenu", LoadingDelay);
    StartCoroutine(SoundSettings::ForceUpdateVolume(SoundSettings::SavedVolume()));
}

void SplashManager::Update() {
    if (!LoadingBar) return;
    // Without a positive delay there is no share to show; the menu loads at once anyway.
    if (LoadingDelay > 0.0f) LoadingBar->SetFillAmount(std::clamp(t / LoadingDelay, 0.0f, 1.0f));
    // Added after the fill is set, so the first frame draws the bar empty.
    t += engine::Time::deltaTime;
}

void SplashManager::LoadMainMenu() {
    engine::SceneManager::LoadScene(GameFacts::kMenuScene);
}

void SplashManager::ShowMBanner() {
    if (auto* adsManager = engine::FindObjectOfType<AdsManager>()) adsManager->ShowAd_BannerMediumView();
}

}  // namespace frontend
