/*
 * Enforces exclusivity over a list of toggle references, some of which may have gone dead.
 * Toggle::Set calls in here when a toggle goes on, and NotifyToggleOn calls Set back on the others
 * to turn them off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

namespace {
// Copies of the live members: a callback may move toggles between groups while we walk them.
std::vector<Toggle*> Live(const std::vector<Ref<Toggle>>& toggles) {
    std::vector<Toggle*> live;
    for (const auto& t : toggles)
        if (Toggle* toggle = t.get()) live.push_back(toggle);
    return live;
}
}  // namespace

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Live(toggles_))
        if (t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : Live(toggles_))
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // While this is false, Toggle::Set refuses to turn off the last toggle that is on, so it is
    // raised for the walk and then put back.
    allowSwitchOff = true;
    for (Toggle* t : Live(toggles_)) t->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    // A callback may have moved a toggle to another group since the list was copied, so membership
    // is checked again.
    for (Toggle* t : Live(toggles_))
        if (t != toggle && t->group() == this) t->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

bool ToggleGroup::AnyOtherToggleOn(const Toggle* toggle) const {
    for (Toggle* t : Live(toggles_))
        if (t != toggle && t->isOn()) return true;
    return false;
}

}  // namespace engine
