#pragma once

#include "engine/MonoBehaviour.h"

/// A scene component with the purchase-status query; nothing calls it.
class PreferenceManager : public engine::MonoBehaviour {
    ENGINE_METHODS(PreferenceManager)
public:
    /// True while "IsAdsPurchased" is 0 (absent counts as 0).
    static bool GetAdsStatus();
};
