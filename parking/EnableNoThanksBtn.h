#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"

namespace parking {

/// Shows a reward screen's decline button some time after the screen opens.
class EnableNoThanksBtn : public engine::MonoBehaviour {
    ENGINE_METHODS(EnableNoThanksBtn)
public:
    engine::GameObject* noThanksBtn = nullptr;  ///< the decline button
    float delay = 0.0f;                         ///< seconds from the screen opening to the button showing

    /// Reached by Invoke: switches the button on.
    void EnableNow();

protected:
    void OnEnable() override;
};

}  // namespace parking
