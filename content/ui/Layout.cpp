/*
 * Lays out UI rectangles in two ways: anchors spread over an area, so that the rectangle follows
 * its parent's size, or both anchors on one point with a fixed size. Grid cells are not recorded
 * anywhere; the next free one is worked out by counting the buttons already in the object's tree,
 * so the order of creation decides where each button lies.
 */
#include "content/ui/Layout.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

namespace {

// 12 columns by 16 rows give 192 cells.
constexpr int kColumns = 12;
constexpr int kRows = 16;
constexpr float kMargin = 8.0f;  // pixels between two cells

// Buttons (anything a tap presses) below `root`, other than `except`.
int ButtonsBelow(const engine::GameObject& root, const engine::GameObject& except) {
    int count = 0;
    root.VisitSubtree(true, [&](const engine::GameObject& go) {
        // The button being placed may already carry its handler, and counting it would move it one
        // cell on.
        if (&go == &except) return true;
        for (engine::Component* component : go.AllComponents())
            if (dynamic_cast<engine::IPointerClickHandler*>(component) ||
                dynamic_cast<engine::IPointerDownHandler*>(component)) {
                ++count;
                // An object counts once, however many of its components handle taps.
                break;
            }
        return true;
    });
    return count;
}

}  // namespace

Spot Centred(engine::Vector2 offset, engine::Vector2 size) {
    return {{0.5f, 0.5f}, offset, size};
}

Spot OnAnchor(engine::Vector2 anchor, engine::Vector2 size) {
    return {anchor, {0.0f, 0.0f}, size};
}

void Stretch(engine::GameObject& object) {
    engine::RectTransform* rect = engine::RectTransform::Of(&object);
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    // Clears an offset left by an earlier placement, which would shift the stretched rectangle.
    rect->anchoredPosition = {0.0f, 0.0f};
}

void Place(engine::GameObject& object, const Spot& at) {
    engine::RectTransform* rect = engine::RectTransform::Of(&object);
    rect->anchorMin = at.anchor;
    rect->anchorMax = at.anchor;
    // With the pivot in the middle, the offset leads to the rectangle's centre, as Spot promises.
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = at.offset;
    rect->sizeDelta = at.size;
}

void PlaceInGrid(engine::GameObject& button) {
    // Climbs to the topmost ancestor, so the buttons of all panels below it share one numbering,
    // which starts again at cell 0 after 192.
    const engine::GameObject* root = &button;
    while (root->Parent()) root = root->Parent();
    const int slot = ButtonsBelow(*root, button) % (kColumns * kRows);
    const float column = static_cast<float>(slot % kColumns);
    const float row = static_cast<float>(slot / kColumns);
    engine::RectTransform* rect = engine::RectTransform::Of(&button);
    // Rows count from the top while anchors count from the bottom. Slot 14 is column 2, row 1: x
    // from 2/12 to 3/12, y from 0.875 to 0.9375.
    rect->anchorMin = {column / kColumns, 1.0f - (row + 1.0f) / kRows};
    rect->anchorMax = {(column + 1.0f) / kColumns, 1.0f - row / kRows};
    // Shrinks the cell by 8 pixels on each axis, 4 per side, which leaves 8 between neighbours.
    rect->sizeDelta = {-kMargin, -kMargin};
    rect->anchoredPosition = {0.0f, 0.0f};
}

void FitToParent(engine::GameObject& object, const engine::GameObject& parent) {
    if (parent.GetComponent<engine::RectTransform>() || parent.GetComponent<engine::Canvas>())
        Stretch(object);
}

void Decorative(engine::GameObject& object) {
    for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) graphic->raycastTarget = false;
}

}  // namespace content::ui
