#pragma once

#include "engine/MonoBehaviour.h"

/// Shows the medium rectangle while its object is open and hides it when the object closes.
class ShowMediumBanner : public engine::MonoBehaviour {
    ENGINE_METHODS(ShowMediumBanner)
protected:
    void OnEnable() override;
    void OnDisable() override;
};
