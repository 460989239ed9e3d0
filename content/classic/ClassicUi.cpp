/*
 * Gives the classic scenes their canvases, panels, texts and buttons by creating each through the
 * shared widgets and then fixing its rectangle. Place pins a rectangle to one anchor point and
 * Stretch ties it to the parent's edges; the other helpers finish with one of the two.
 */
#include "content/classic/ClassicUi.h"

#include <utility>

#include "content/frontend/Widgets.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::classic_ui {

void Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Of(&object);
    // With both anchors on one point, sizeDelta is the plain size: anchor (1, 1), offset (-80,
    // -80) and size 120 cover 20 to 140 pixels in from the upper right corner.
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = offset;
    rect->sizeDelta = size;
}

void Stretch(engine::GameObject& object) {
    engine::RectTransform* rect = engine::RectTransform::Of(&object);
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->anchoredPosition = {0.0f, 0.0f};
    // Between spread anchors sizeDelta is added to the parent's size, so zero means an exact fit.
    rect->sizeDelta = {0.0f, 0.0f};
}

engine::GameObject& Canvas(engine::GameObject& root, int order) {
    return widgets::ScreenCanvas(root, order);
}

engine::GameObject& Screen(engine::GameObject& parent, const std::string& name, bool active) {
    engine::GameObject& panel = widgets::Panel(parent, name, active);
    Stretch(panel);
    return panel;
}

engine::Text& Caption(engine::GameObject& parent, const std::string& name, const std::string& text,
                      engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
    engine::Text& label = widgets::Label(parent, name, text);
    label.raycastTarget = false;
    Place(*label.gameObject(), anchor, offset, size);
    return label;
}

engine::Button& Tap(engine::GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                    const std::string& method, engine::Vector2 anchor, engine::Vector2 offset,
                    engine::Arg arg, engine::Vector2 size) {
    engine::Button& button = widgets::PlainButton(parent, name);
    // Without a target the button is still built and placed.
    if (target) button.onClick.Bind(target, method, std::move(arg));
    Place(*button.gameObject(), anchor, offset, size);
    engine::Text& caption = widgets::Label(*button.gameObject(), "Text", name);
    // The caption covers the whole button and would otherwise take its taps.
    caption.raycastTarget = false;
    Stretch(*caption.gameObject());
    return button;
}

}  // namespace content::classic_ui
