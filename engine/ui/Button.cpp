/*
 * Turns a left pointer click or a submit into an onClick call, both passing through Click's
 * interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Click();
}

void Button::OnSubmit(BaseEventData&) {
    Click();
}

}  // namespace engine
