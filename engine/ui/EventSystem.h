#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

/// The UI's dispatcher. In each frame's input phase it takes the pointer events that Input queued, finds the
/// topmost UI element under the pointer and sends press, release, click and drag events to the handlers on
/// that element's object or above it. Tests and the play script also click and submit through it directly.
///
/// Rules: a press goes to the first object up from the element hit that handles presses (else the first that
/// handles clicks); a release goes back to that object; a click follows when the release is over the same
/// handler. A drag goes to the first drag handler up from the element pressed, once the pointer has moved
/// `pixelDragThreshold` pixels from the press; a drag that starts elsewhere than the pressed object cancels
/// the click. The topmost element is the one of the highest canvas sorting order, then the latest in
/// hierarchy order (children over parents, later siblings over earlier ones).
class EventSystem {
public:
    /// The one dispatcher (every operation is also reachable statically).
    static EventSystem* current();

    /// Pixels the pressed pointer must move before a drag begins.
    static int pixelDragThreshold;

    /// Every UI element the pointer would hit at the screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(const Vector2& screenPosition);
    /// True when the pointer is over a UI element that takes it.
    static bool IsPointerOverGameObject();

    /// A press and release at the screen point, sent now; the object whose click handler got the click, or
    /// null.
    static GameObject* ClickAt(float x, float y);
    /// A press and release on an object as if the pointer hit it (its rectangle's centre), sent now; true
    /// when a click handler on it or above it got the click.
    static bool ClickObject(GameObject* target);
    /// Sends a submit event to the first submit handler on the object or above it; true when one took it.
    static bool Submit(GameObject* target);

    /// The object the pointer pressed and has not yet released, or null.
    static GameObject* pressedObject();
    /// True while a drag is under way.
    static bool isDragging();

    /// The first object, from `object` up its parents, with an active, enabled handler of type H; or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object);
    /// True when the object has an active, enabled component implementing H.
    template <class H>
    static bool HasHandler(const GameObject* object);

    /// Engine use: takes Input's pointer events and dispatches them (the input phase).
    static void ProcessPointerEvents();
    /// Engine use: subscribes the dispatcher to the input phase once for the process.
    static void EnsureHooked();
    /// Forgets the press and drag in progress; the threshold goes back to 10 pixels.
    static void Reset();
};

template <class H>
bool EventSystem::HasHandler(const GameObject* object) {
    if (!IsAlive(object)) return false;
    for (Component* c : object->AllComponents()) {
        if (!dynamic_cast<H*>(c)) continue;
        if (const auto* b = dynamic_cast<const Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        return true;
    }
    return false;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
    for (GameObject* go = IsAlive(object) ? object : nullptr; go; go = go->Parent())
        if (HasHandler<H>(go)) return go;
    return nullptr;
}

}  // namespace engine
