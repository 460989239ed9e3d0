#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

/// A marker some fail panels carry; it does nothing.
class FailEnable : public engine::MonoBehaviour {
    ENGINE_METHODS(FailEnable)
public:
    engine::Ref<engine::GameObject> ADS_Loading;  ///< setting, not used

    /// Does nothing (scene buttons may bind to it).
    void Hide();
};
