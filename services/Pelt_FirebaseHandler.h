#pragma once

#include "engine/MonoBehaviour.h"
#include "sdk/firebase/DependencyStatus.h"

/// The analytics start-up of the launches before the privacy notice was accepted.
class Pelt_FirebaseHandler : public engine::MonoBehaviour {
    ENGINE_METHODS(Pelt_FirebaseHandler)
public:
    static bool firebaseInitialized;        ///< set once the platform check passed; read by nothing
    static bool FireBaseRemoteInitialized;  ///< set with it; read by nothing
    static bool FetchDataComplete;          ///< read by nothing

    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;  ///< the check's result

    /// Runs the analytics start-up now (scene buttons may bind to it).
    void InitExternal();

protected:
    void Start() override;

private:
    void OnDependencyStatus(sdk::DependencyStatus status);
};
