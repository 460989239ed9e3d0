#pragma once

#include "engine/Component.h"

namespace engine {

/// A component that can be switched on and off, with the creation and enable callbacks.
class Behaviour : public Component {
public:
    Behaviour() { asBehaviour_ = this; }

    /// The component's own switch.
    bool enabled() const { return enabled_; }
    /// Switches the component on or off; OnEnable and OnDisable follow while its object is active.
    void SetEnabled(bool value);
    /// True when the component is on and its object is active in the hierarchy.
    bool isActiveAndEnabled() const { return enabled_ && hierarchyActive_ && !IsDestroyed(); }
    /// True once Awake has run.
    bool awakened() const { return awakened_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    bool enabled_ = true;
};

}  // namespace engine
