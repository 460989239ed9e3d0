#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A pressable control: a click runs its onClick bindings and listeners while it is active and interactable.
class Button : public Behaviour {
public:
    bool interactable = true;
    UIEvent onClick;

    /// True when a click would reach it: active, enabled and interactable (a parent group may say no).
    virtual bool IsInteractable() const;
    /// Presses the button; false, and nothing runs, when it is not interactable.
    bool Click();
};

}  // namespace engine
