#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

class AdsManager;

/// Hides the medium rectangle when its object opens.
class hidbanner : public engine::MonoBehaviour {
    ENGINE_METHODS(hidbanner)
public:
    engine::Ref<AdsManager> adsManager;  ///< setting: the manager; nothing happens without one

protected:
    void OnEnable() override;
};
