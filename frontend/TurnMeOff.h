#pragma once

#include "engine/MonoBehaviour.h"

namespace frontend {

/// Hides its object a set time after the object was shown.
class TurnMeOff : public engine::MonoBehaviour {
    ENGINE_METHODS(TurnMeOff)
public:
    float delay = 0.5f;  ///< seconds from being shown to being hidden

    /// Reached by Invoke: hides the object.
    void TurnOff();

protected:
    void OnEnable() override;
};

}  // namespace frontend
