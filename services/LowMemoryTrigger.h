#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

class AdsManager;

/// Reports the device's low-memory notices as an analytics event named after the active scene.
class LowMemoryTrigger : public engine::MonoBehaviour {
    ENGINE_METHODS(LowMemoryTrigger)
public:
    engine::Ref<::AdsManager> AdsManager;  ///< setting: the manager that sends the event

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLowMemory();

    int subscription_ = 0;
};
