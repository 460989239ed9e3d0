/*
 * Builds the puzzle's objects and UI in layers: every object is created as a child in its parent's
 * scene, UI objects then get their rectangle, and panels, labels and buttons add their graphics
 * last. Nothing is kept between calls, and the references and pointers returned refer to objects
 * held by the scene.
 */
#include "content/parkingjam/ParkingJamUi.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::jam {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

GameObject& Child(GameObject& parent, const std::string& name, bool active) {
    // The parent must already belong to a scene, since its scene pointer is used unchecked.
    GameObject& child = parent.scene()->CreateObject(name, &parent);
    if (!active) child.SetActive(false);
    return child;
}

GameObject& Placed(GameObject& parent, const std::string& name, const Vector3& position) {
    GameObject& go = Child(parent, name);
    go.transform()->SetLocalPosition(position);
    return go;
}

engine::RectTransform* Rect(GameObject& go, Vector2 anchor, Vector2 size, bool stretch) {
    auto* rect = engine::RectTransform::Of(&go);
    // With the anchors on opposite corners, sizeDelta is added to the parent's size, so zero means
    // exactly as large as the parent. The anchor and size arguments are ignored here, which is why
    // Cover passes empty ones.
    if (stretch) {
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
    } else {
        // With both anchors on one point, sizeDelta is the size itself: 360 by 140 stays so
        // whatever the parent measures.
        rect->anchorMin = anchor;
        rect->anchorMax = anchor;
        rect->sizeDelta = size;
    }
    return rect;
}

GameObject& Cover(GameObject& parent, const std::string& name, bool active) {
    GameObject& panel = Child(parent, name, active);
    Rect(panel, {}, {}, true);
    panel.AddComponent<engine::Image>()->raycastTarget = true;
    return panel;
}

engine::Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
                    Vector2 size) {
    GameObject& go = Child(parent, name);
    Rect(go, anchor, size);
    auto* label = go.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = 48;
    label->raycastTarget = false;
    return label;
}

engine::Button* ButtonTo(GameObject& parent, const std::string& name, engine::MonoBehaviour* target,
                         const std::string& method, Vector2 anchor, Vector2 size, bool active,
                         engine::Arg arg) {
    GameObject& go = Child(parent, name, active);
    Rect(go, anchor, size);
    // The image gives the button a graphic of its own for taps to hit.
    go.AddComponent<engine::Image>();
    auto* button = go.AddComponent<engine::Button>();
    button->onClick.Bind(target, method, std::move(arg));
    return button;
}

}  // namespace content::jam
