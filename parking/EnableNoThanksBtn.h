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
    /// Ends the wait for good, as the screen's offers end: the component stops, and the button stays out of
    /// sight at zero scale even when a show still pending switches it on.
    void Withdraw();
    /// Waits anew, as when the screen first opened: the pending show is dropped, the button hidden at full
    /// scale and the component switched on again (which starts the wait once its object is active).
    void Rearm();

protected:
    void OnEnable() override;
};

}  // namespace parking
