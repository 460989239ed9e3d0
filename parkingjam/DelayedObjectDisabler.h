#pragma once

#include "engine/MonoBehaviour.h"

namespace parkingjam {

/// Hides its object a while after it is shown.
class DelayedObjectDisabler : public engine::MonoBehaviour {
    ENGINE_METHODS(DelayedObjectDisabler)
public:
    float delay = 1.0f;
    /// Reached by Invoke.
    void DisableNow();

protected:
    void OnEnable() override;
};

}  // namespace parkingjam
