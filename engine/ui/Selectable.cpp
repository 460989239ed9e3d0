/*
 * Combines a control's own switch, its enabled state and the canvas groups above into one answer
 * on input, and ensures the event system is hooked when a control awakes.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {}

void Selectable::OnPointerUp(PointerEventData&) {}

void Selectable::OnComponentAwake() {
    EventSystem::EnsureHooked();
}

}  // namespace engine
