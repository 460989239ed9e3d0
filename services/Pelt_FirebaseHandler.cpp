/*
 * Runs a dependency check for Firebase and, when it succeeds, switches analytics collection on.
 * Start decides from a stored preference whether to begin, InitExternal launches the asynchronous
 * check, and OnDependencyStatus finishes on the main thread. The static flags turn true only at
 * the end of that path.
 */
#include "services/Pelt_FirebaseHandler.h"

#include <string>

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ref.h"
#include "engine/Statics.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "services/AdmobGA_Helper.h"

bool Pelt_FirebaseHandler::firebaseInitialized = false;
bool Pelt_FirebaseHandler::FireBaseRemoteInitialized = false;
bool Pelt_FirebaseHandler::FetchDataComplete = false;
ENGINE_RESET_STATIC(Pelt_FirebaseHandler::firebaseInitialized, false);
ENGINE_RESET_STATIC(Pelt_FirebaseHandler::FireBaseRemoteInitialized, false);
ENGINE_RESET_STATIC(Pelt_FirebaseHandler::FetchDataComplete, false);

namespace {
constexpr int kPrivacyAccepted = 99;
}  // namespace

void Pelt_FirebaseHandler::Methods(engine::MethodTable<Pelt_FirebaseHandler>& m) {
    m.Add("InitExternal", &Pelt_FirebaseHandler::InitExternal);
}

void Pelt_FirebaseHandler::Start() {
    // Once the notice was accepted, the ad manager's start-up is the only analytics start-up.
    if (engine::PlayerPrefs::GetInt(Keys::FirstOpen, 0) == kPrivacyAccepted) return;
    // An absent preference reads as 0, which is not 99, so a first launch gets here.
    InitExternal();
}

void Pelt_FirebaseHandler::InitExternal() {
    // The check may finish after this component is destroyed, so the callback holds a Ref and
    // tests it instead of using a bare this.
    engine::Ref<Pelt_FirebaseHandler> self(this);
    sdk::FirebaseApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [self](const sdk::Task<sdk::DependencyStatus>& task) {
            if (Pelt_FirebaseHandler* handler = self.get()) handler->OnDependencyStatus(task.Result());
        });
}

void Pelt_FirebaseHandler::OnDependencyStatus(sdk::DependencyStatus status) {
    dependencyStatus = status;
    if (status != sdk::DependencyStatus::Available) {
        // The status name follows the prefix directly, with no separator, and the flags stay
        // false.
        AdmobGA_Helper::LogGAEvent(std::string("Firebase_not_resolved") + sdk::DependencyStatusName(status));
        return;
    }
    AdmobGA_Helper::LogGAEvent("Firebase_Initialized");
    sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    firebaseInitialized = true;
    FireBaseRemoteInitialized = true;
}
