#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class GameObject;

/// Fades and locks everything below its object at once: the opacity of the elements, whether controls are
/// interactable and whether the pointer hits them (with blocksRaycasts off it passes through to what lies
/// under).
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    /// Opacity, 0..1 (values outside read as clamped).
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Groups above this one then have no say over what is below it.
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const override;

    /// The product of the enabled groups' alphas on the object and above it.
    static float AlphaOf(const GameObject* object);
    /// False when an enabled group on the object or above it is not interactable.
    static bool AllowsInteraction(const GameObject* object);
};

}  // namespace engine
