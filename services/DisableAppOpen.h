#pragma once

#include "engine/MonoBehaviour.h"

/// On a panel that must not be followed by an app-open ad: while it is open, the next return to the
/// foreground shows none.
class DisableAppOpen : public engine::MonoBehaviour {
    ENGINE_METHODS(DisableAppOpen)
protected:
    void OnEnable() override;
    void OnDisable() override;
};
