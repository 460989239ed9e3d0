#include "frontend/InternetChecker.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "sdk/reachability/InternetStatus.h"

namespace frontend {

namespace {
constexpr float kNoStoredScale = -1.0f;
}  // namespace

void InternetChecker::Methods(engine::MethodTable<InternetChecker>& m) {
    m.Add("OpenWifiSettings", &InternetChecker::OpenWifiSettings);
}

void InternetChecker::Start() {
    storedTimeScale = engine::Time::timeScale;
}

void InternetChecker::Update() {
    if (sdk::InternetStatus::IsOnline()) {
        // The offline time is kept: short drop-outs add up toward the threshold.
        if (!lastStatus) UpdateInternetStatus(true);
        return;
    }
    offlineTimer += engine::Time::deltaTime;
    if (offlineTimer >= checkDelay) {
        UpdateInternetStatus(false);
        offlineTimer = 0.0f;
    }
}

void InternetChecker::UpdateInternetStatus(bool isOnline) {
    if (isOnline == lastStatus) return;
    lastStatus = isOnline;
    if (isOnline) {
        // Someone else may have set the time scale meanwhile (a pause, a scene change); theirs stands.
        if (storedTimeScale != kNoStoredScale && engine::Time::timeScale == kSlowTimeScale)
            engine::Time::timeScale = storedTimeScale;
        storedTimeScale = kNoStoredScale;
        if (engine::IsAlive(NoInternetPanel)) NoInternetPanel->SetActive(false);
    } else {
        if (storedTimeScale == kNoStoredScale) storedTimeScale = engine::Time::timeScale;
        engine::Time::timeScale = kSlowTimeScale;
        if (engine::IsAlive(NoInternetPanel)) NoInternetPanel->SetActive(true);
    }
}

void InternetChecker::OpenWifiSettings() {
    engine::Application::OpenSettings("wifi");
}

}  // namespace frontend
