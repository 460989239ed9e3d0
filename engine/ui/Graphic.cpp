#include "engine/ui/Graphic.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::OnComponentAwake() {
    EventSystem::EnsureHooked();
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

Rect Graphic::GetScreenRect() const {
    return RectTransform::ScreenRectOf(gameObject());
}

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::AlphaOf(gameObject());
}

bool Graphic::IsShown() const {
    return isActiveAndEnabled() && Canvas::IsUnderEnabledCanvas(gameObject()) && EffectiveAlpha() > 0.0f;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    const GameObject* go = gameObject();
    const Canvas* nearest = Canvas::Of(go);
    if (!nearest || nearest->rootCanvas()->renderMode == RenderMode::WorldSpace) return false;
    if (!Canvas::IsUnderEnabledCanvas(go)) return false;
    if (!GetScreenRect().Contains(screenPoint)) return false;
    // Filters on the object and above it; a group that ignores its parents ends the say of groups further up,
    // a canvas that sorts on its own ends the walk.
    bool ignoreParentGroups = false;
    for (const GameObject* at = go; at; at = at->Parent()) {
        bool lastLevel = false;
        for (Component* c : at->AllComponents()) {
            if (const auto* canvas = dynamic_cast<const Canvas*>(c); canvas && canvas->overrideSorting)
                lastLevel = true;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(c);
                behaviour && !behaviour->isActiveAndEnabled())
                continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
                if (ignoreParentGroups) continue;
                if (group->ignoreParentGroups) ignoreParentGroups = true;
            }
            // A game's filter that throws is logged and lets the hit stand, so input goes on.
            bool valid = true;
            Engine::Get().Guard(c, "IsRaycastLocationValid",
                                [&] { valid = filter->IsRaycastLocationValid(screenPoint, nullptr); });
            if (!valid) return false;
        }
        if (lastLevel) break;
    }
    return true;
}

}  // namespace engine
