#pragma once

#include "engine/MonoBehaviour.h"

namespace frontend {

/// Sets its object's active state a set time after the object was shown.
class ObjectManipulation : public engine::MonoBehaviour {
    ENGINE_METHODS(ObjectManipulation)
public:
    bool toBeEnable = false;  ///< the state the object is given
    float delay = 0.0f;       ///< seconds from being shown to the change

    /// Reached by Invoke: gives the object its state.
    void TaskAfterDelay();

protected:
    void OnEnable() override;
};

}  // namespace frontend
