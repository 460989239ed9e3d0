/*
 * Combines the canvas groups on an object and its ancestors: opacities multiply, and one
 * non-interactable group locks. Inactive groups are skipped, also when they ignore their parents.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

bool CanvasGroup::IsRaycastLocationValid(const Vector2&, Camera*) const {
    return blocksRaycasts;
}

float CanvasGroup::AlphaOf(const GameObject* object) {
    float result = 1.0f;
    for (const GameObject* go = object; go; go = go->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            // Clamping would let NaN through, so a non-finite alpha counts as 0. Two groups at 0.5
            // give 0.25.
            result *= std::isfinite(group->alpha) ? std::clamp(group->alpha, 0.0f, 1.0f) : 0.0f;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the inner loop, so the other groups on this same object still count.
        if (stop) break;
    }
    return result;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* go = object; go; go = go->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace engine
