/*
 * Assembles the UI pieces that scenes are made of. Every piece starts as a child that spans its
 * parent where the parent is part of a UI; graphics, tap handling and, where asked, a fixed
 * rectangle or grid cell are added on top. Events act on panels through a switch component that is
 * put on the panel when first needed.
 */
#include "content/ui/Widgets.h"

#include <utility>

#include "content/ui/PanelSwitch.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::ui {

namespace {

// Several events may show or hide the same panel; they share one switch instead of adding another
// each time.
PanelSwitch& SwitchOf(engine::GameObject& panel) {
    if (auto* existing = panel.GetComponent<PanelSwitch>()) return *existing;
    return *panel.AddComponent<PanelSwitch>();
}

}  // namespace

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool active) {
    engine::GameObject& child = parent.scene()->CreateObject(name, &parent);
    if (!active) child.SetActive(false);
    // This is only the starting layout: Place and PlaceInGrid overwrite the anchors and size
    // afterwards.
    FitToParent(child, parent);
    return child;
}

engine::GameObject& ScreenCanvas(engine::GameObject& root, int order) {
    // Add the canvas before making children: Child stretches a new object only if its parent has a
    // canvas or a rectangle by then.
    root.AddComponent<engine::Canvas>()->sortingOrder = order;
    return root;
}

engine::GameObject& Cover(engine::GameObject& parent, const std::string& name, bool active) {
    engine::GameObject& panel = Child(parent, name, active);
    panel.AddComponent<engine::Image>()->raycastTarget = true;
    // Child may have left the panel alone if the parent is no part of a UI; stretching here makes
    // it span the parent in either case.
    Stretch(panel);
    return panel;
}

engine::GameObject& Box(engine::GameObject& parent, const std::string& name, const Spot& at, bool active) {
    engine::GameObject& box = Child(parent, name, active);
    // The box takes the taps that land on it, so they do not reach what lies beneath.
    box.AddComponent<engine::Image>()->raycastTarget = true;
    Place(box, at);
    return box;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text) {
    auto* label = Child(parent, name).AddComponent<engine::Text>();
    // A caption lies over its button, so it must let the tap through.
    label->raycastTarget = false;
    label->text = text;
    label->fontSize = kLabelFontSize;
    return *label;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    const Spot& at, int fontSize) {
    engine::Text& label = Label(parent, name, text);
    label.fontSize = fontSize;
    // Replaces the stretched layout that the shorter overload leaves.
    Place(*label.gameObject(), at);
    return label;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, bool filled) {
    auto* image = Child(parent, name).AddComponent<engine::Image>();
    image->raycastTarget = false;
    // A filled image can be drawn in part, here along its width, as a progress bar needs;
    // otherwise the image keeps its default type.
    if (filled) {
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Horizontal;
    }
    return *image;
}

engine::Image& Picture(engine::GameObject& parent, const std::string& name, const Spot& at, bool filled) {
    engine::Image& image = Picture(parent, name, filled);
    Place(*image.gameObject(), at);
    return image;
}

engine::GameObject& Mark(engine::GameObject& parent, const std::string& name) {
    // Marks start hidden, and whoever wires them switches them on.
    engine::GameObject& mark = Child(parent, name, false);
    mark.AddComponent<engine::Image>()->raycastTarget = false;
    return mark;
}

engine::Button& ButtonTo(engine::GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                         const std::string& method, engine::Arg arg) {
    // The button takes the next grid cell; ButtonAt is the variant with a rectangle of its own.
    engine::Button& button = PlainButton(parent, name);
    button.onClick.Bind(target, method, std::move(arg));
    return button;
}

engine::Button& PlainButton(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = Child(parent, name);
    object.AddComponent<engine::Image>();
    auto* button = object.AddComponent<engine::Button>();
    // The cell depends on the buttons made before this one in the same tree. Buttons with a
    // rectangle of their own count too and use up a cell number, so adding one earlier moves the
    // later grid buttons.
    PlaceInGrid(object);
    return *button;
}

engine::Button& ButtonAt(engine::GameObject& parent, const std::string& name, const Spot& at,
                         engine::MonoBehaviour* target, const std::string& method, engine::Arg arg) {
    engine::GameObject& object = Child(parent, name);
    object.AddComponent<engine::Image>();
    auto* button = object.AddComponent<engine::Button>();
    Place(object, at);
    button->onClick.Bind(target, method, std::move(arg));
    return *button;
}

engine::Button& Captioned(engine::Button& button, const std::string& caption) {
    // Without a rectangle of its own, the caption spans the button and follows its size.
    Label(*button.gameObject(), "Text", caption);
    return button;
}

engine::Button& CaptionedButton(engine::GameObject& parent, const std::string& name,
                                const std::string& caption, const Spot& at, engine::MonoBehaviour* target,
                                const std::string& method, engine::Arg arg) {
    return Captioned(ButtonAt(parent, name, at, target, method, std::move(arg)), caption);
}

void ShowOn(engine::UIEvent& event, engine::GameObject& panel) {
    // Binding may add the switch but leaves the panel shown or hidden as it is until the event
    // fires. The name must match one registered in PanelSwitch::Methods.
    event.Bind(&SwitchOf(panel), "Show");
}

void HideOn(engine::UIEvent& event, engine::GameObject& panel) {
    event.Bind(&SwitchOf(panel), "Hide");
}

void ShowOnClick(engine::Button& button, engine::GameObject& panel) {
    ShowOn(button.onClick, panel);
}

void HideOnClick(engine::Button& button, engine::GameObject& panel) {
    HideOn(button.onClick, panel);
}

}  // namespace content::ui
