#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A pressable control: a click runs its onClick bindings and listeners while it is active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent onClick;

    /// Presses the button; false, and nothing runs, when it is not interactable.
    bool Click();

    /// A pointer click presses it (left button only).
    void OnPointerClick(PointerEventData& eventData) override;
    /// A submit presses it.
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace engine
