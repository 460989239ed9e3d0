#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

/// A marker on remove-ads screens; it does nothing.
class Remove_ : public engine::MonoBehaviour {
    ENGINE_METHODS(Remove_)
public:
    engine::Ref<engine::GameObject> remove_ads_panel;  ///< setting, not used
};
