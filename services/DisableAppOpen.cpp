#include "services/DisableAppOpen.h"

#include "services/AppOpenAdController.h"

void DisableAppOpen::Methods(engine::MethodTable<DisableAppOpen>& /*m*/) {}

void DisableAppOpen::OnEnable() {
    if (AppOpenAdController* controller = AppOpenAdController::Instance.get()) controller->AdShowing = true;
}

void DisableAppOpen::OnDisable() {
    if (AppOpenAdController* controller = AppOpenAdController::Instance.get()) controller->AdShowing = false;
}
