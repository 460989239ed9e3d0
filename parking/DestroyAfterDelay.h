#pragma once

#include "engine/MonoBehaviour.h"

namespace parking {

/// Removes its object a while after the object first appears.
class DestroyAfterDelay : public engine::MonoBehaviour {
    ENGINE_METHODS(DestroyAfterDelay)
public:
    float delay = 0.0f;  ///< seconds before the object goes

    /// Reached by Invoke: destroys the object.
    void DoThis();

protected:
    void Start() override;
};

}  // namespace parking
