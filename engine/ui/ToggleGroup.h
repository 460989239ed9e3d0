#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {

class Toggle;

/// Makes its toggles exclusive: at most one on, and (unless allowSwitchOff) exactly one once any was on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    /// True when a toggle of the group is on.
    bool AnyTogglesOn() const;
    /// The toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;
    /// The first toggle that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    /// Turns every toggle off, whatever allowSwitchOff says.
    void SetAllTogglesOff(bool sendCallback = true);

    /// Engine use (Toggle::SetGroup keeps these in step).
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Engine use: turns every toggle but this one off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback);
    /// Engine use: true when a toggle other than this one is on.
    bool AnyOtherToggleOn(const Toggle* toggle) const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
