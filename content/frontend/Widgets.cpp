/*
 * Small builders for interface objects, layered on Child, which creates an object under a parent
 * and fits it to that parent. The others add components to such a child and return a reference, so
 * callers can go on configuring it. Panels are shown and hidden through a PanelSwitch that is
 * added to the panel on first use.
 */
#include "content/frontend/Widgets.h"

#include "content/UiLayout.h"
#include "content/ui/PanelSwitch.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::widgets {

namespace {

PanelSwitch& SwitchOf(engine::GameObject& panel) {
    // Reusing the switch lets many buttons target one panel without stacking up components.
    if (auto* existing = panel.GetComponent<PanelSwitch>()) return *existing;
    return *panel.AddComponent<PanelSwitch>();
}

}  // namespace

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool active) {
    engine::GameObject& child = parent.scene()->CreateObject(name, &parent);
    if (!active) child.SetActive(false);
    ui_layout::FitToParent(child, parent);
    return child;
}

engine::GameObject& ScreenCanvas(engine::GameObject& root, int order) {
    root.AddComponent<engine::Canvas>()->sortingOrder = order;
    return root;
}

engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, bool active) {
    engine::GameObject& panel = Child(parent, name, active);
    // The panel's image takes the taps, so they do not fall through to what lies behind it.
    panel.AddComponent<engine::Image>()->raycastTarget = true;
    return panel;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text) {
    auto* label = Child(parent, name).AddComponent<engine::Text>();
    // A label often lies on a button; if it took the taps, it would catch those meant for the
    // control beneath.
    label->raycastTarget = false;
    label->text = text;
    label->fontSize = 28;
    return *label;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, bool filled) {
    auto* image = Child(parent, name).AddComponent<engine::Image>();
    image->raycastTarget = false;
    if (filled) {
        // A filled horizontal image can serve as a progress bar, with its fill amount setting the
        // visible width.
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Horizontal;
    }
    return *image;
}

engine::Button& ButtonTo(engine::GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                         const std::string& method, engine::Arg arg) {
    engine::Button& button = PlainButton(parent, name);
    button.onClick.Bind(target, method, std::move(arg));
    return button;
}

engine::Button& PlainButton(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = Child(parent, name);
    object.AddComponent<engine::Image>();
    auto* button = object.AddComponent<engine::Button>();
    // Placement comes after Child has fitted the object to its parent, so the button's own layout
    // has the last word.
    ui_layout::PlaceButton(object);
    return *button;
}

void ShowOnClick(engine::Button& button, engine::GameObject& panel) {
    button.onClick.Bind(&SwitchOf(panel), "Show");
}

void HideOnClick(engine::Button& button, engine::GameObject& panel) {
    button.onClick.Bind(&SwitchOf(panel), "Hide");
}

}  // namespace content::widgets
