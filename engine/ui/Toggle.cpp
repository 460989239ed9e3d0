/*
 * Funnels clicks, submits and calls from code through Set, which lets the group refuse a
 * switch-off, stores the state, has the group turn the others off, then updates the graphic and
 * raises onValueChanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.get();
    if (!value && g && !g->allowSwitchOff && !g->AnyOtherToggleOn(this)) return;  // the group keeps one on
    // Stored before the group is told, so callbacks of the toggles it turns off already see this
    // one on.
    isOn_ = value;
    if (value && g) g->NotifyToggleOn(this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaving the old group first keeps the toggle in one group's list at a time.
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = newGroup;
    if (!newGroup) return;
    newGroup->RegisterToggle(this);
    if (isOn_) newGroup->NotifyToggleOn(this, true);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnComponentEnable() {
    UpdateGraphic();
}

void Toggle::OnComponentDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
