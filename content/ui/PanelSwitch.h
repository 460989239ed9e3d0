#pragma once

#include "engine/MonoBehaviour.h"

namespace content {

/// Scene wiring: lets buttons show and hide the object it sits on, as an editor binds a button straight to
/// an object's active flag.
class PanelSwitch : public engine::MonoBehaviour {
    ENGINE_METHODS(PanelSwitch)
public:
    /// Shows the object.
    void Show();
    /// Hides the object.
    void Hide();
};

}  // namespace content
