#pragma once

#include "engine/MonoBehaviour.h"

namespace frontend {

/// Removes its object 3 s after the object was shown (effects that clean up after themselves).
class autoDisable : public engine::MonoBehaviour {
    ENGINE_METHODS(autoDisable)
public:
    /// Seconds from being shown to being destroyed.
    static constexpr float kLifetime = 3.0f;

protected:
    void OnEnable() override;
};

}  // namespace frontend
