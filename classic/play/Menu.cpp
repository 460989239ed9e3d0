/*
 * Wraps the animator's panel bools in named getters and setters, which all pass through Get and
 * Set. Awake must run first, as it fetches the animator; without one, writes are dropped.
 */
#include "classic/play/Menu.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"

namespace classic {

void Menu::Methods(engine::MethodTable<Menu>& m) {
    m.Add("SetIsGarajOpen", &Menu::SetIsGarajOpen);
    m.Add("SetIsMainMenuOpen", &Menu::SetIsMainMenuOpen);
    m.Add("SetIsLevelMenuOpen", &Menu::SetIsLevelMenuOpen);
}

void Menu::Awake() {
    animator = GetComponent<engine::Animator>();
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        // Zero offsets put the edges exactly on the anchors, so the rectangle fills its parent
        // when the anchors are stretched to the parent's corners.
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
}

// A menu without its animator keeps no panel state: every bool reads false.
bool Menu::Get(const char* name) const {
    return animator && animator->GetBool(name);
}

void Menu::Set(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

bool Menu::IsGarajOpen() const {
    return Get("IsGarajOpen");
}
void Menu::SetIsGarajOpen(bool value) {
    Set("IsGarajOpen", value);
}
bool Menu::IsMainMenuOpen() const {
    return Get("IsMainMenuOpen");
}
void Menu::SetIsMainMenuOpen(bool value) {
    Set("IsMainMenuOpen", value);
}
bool Menu::IsLevelMenuOpen() const {
    // The animator's parameter is "IsLevelOpen", without "Menu"; getter and setter must use the
    // same string.
    return Get("IsLevelOpen");
}
void Menu::SetIsLevelMenuOpen(bool value) {
    Set("IsLevelOpen", value);
}

}  // namespace classic
