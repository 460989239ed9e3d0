/*
 * Answers how large a canvas's units are, which canvas is its root and in what order it draws,
 * mostly by walking up the parents. The walks cache nothing, so a changed parent or order counts
 * at the next call.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (renderMode != RenderMode::WorldSpace) {
        if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            return scaler->ComputeScaleFactor();
    }
    return scaleFactor_;
}

void Canvas::SetScaleFactor(float value) {
    // NaN, infinite, zero and negative values all become the minimum, so the stored factor can be
    // divided by.
    scaleFactor_ = std::isfinite(value) && value > 1e-4f ? value : 1e-4f;
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* go = gameObject() ? gameObject()->Parent() : nullptr; go; go = go->Parent())
        if (go->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const GameObject* go = gameObject() ? gameObject()->Parent() : nullptr; go; go = go->Parent())
        if (Canvas* c = go->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::renderOrder() const {
    // A nested canvas without overrideSorting is passed over: order 9 under a root of order 5
    // gives 5, or 9 with the override.
    for (const GameObject* go = gameObject(); go; go = go->Parent())
        if (const Canvas* c = go->GetComponent<Canvas>(); c && (c->overrideSorting || c->isRootCanvas()))
            return c->sortingOrder;
    return sortingOrder;
}

Canvas* Canvas::Of(const GameObject* object) {
    for (const GameObject* go = object; go; go = go->Parent())
        if (Canvas* c = go->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool Canvas::IsUnderEnabledCanvas(const GameObject* object) {
    bool found = false;
    for (const GameObject* go = object; go; go = go->Parent())
        if (const Canvas* c = go->GetComponent<Canvas>()) {
            // One disabled canvas anywhere up the chain is enough to hide the object.
            if (!c->isActiveAndEnabled()) return false;
            found = true;
        }
    return found;
}

}  // namespace engine
