/*
 * Turns queued pointer input into press, drag, release and click calls on UI handlers, and lets
 * code click or submit directly. In the engine's input phase ProcessPointerEvents feeds the events
 * to Press, Move and Release, which keep their progress in one shared PointerState; ClickAt and
 * ClickObject run Press and Release on a state of their own. RaycastAll supplies the hits, the
 * receiver is looked up from the hit object, and Execute calls its handlers under the engine's
 * guard. The input hook is put in place by current, ClickAt or ClickObject.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr int kDefaultDragThreshold = 10;

// One pointer from its press to its release. Weak handles: handlers may destroy what was pressed.
struct PointerState {
    // Also true for a press that hit nothing, so that its release still goes through Release.
    bool pressed = false;
    Vector2 position;
    Vector2 pressPosition;
    Ref<GameObject> press;     // receives the release (and the click)
    Ref<GameObject> rawPress;  // the element hit at the press
    Ref<GameObject> drag;      // receives the drag
    RaycastResult pressRaycast;
    // Set once the pointer has passed the drag threshold, not as soon as there is an object to
    // drag.
    bool dragging = false;
    bool eligibleForClick = false;
};

PointerState& Pointer() {
    // Built at first use, so it does not depend on the order in which static objects are
    // initialised.
    static PointerState state;
    return state;
}

const bool kResetRegistered = Statics::Register([] { EventSystem::Reset(); });

// Each event gets a fresh snapshot, so what a handler changes in its data, such as marking it
// used, reaches neither the state nor the next event.
PointerEventData MakeData(const PointerState& s, const Vector2& delta, const RaycastResult& current) {
    PointerEventData data;
    data.position = s.position;
    data.delta = delta;
    data.pressPosition = s.pressPosition;
    data.pointerId = 0;
    data.dragging = s.dragging;
    data.eligibleForClick = s.eligibleForClick;
    data.pointerEnter = current.gameObject;
    data.pointerPress = s.press.get();
    data.pointerDrag = s.drag.get();
    data.pointerCurrentRaycast = current;
    data.pointerPressRaycast = s.pressRaycast;
    return data;
}

// Sends one event to every active handler of type H on the object; true when there was one.
template <class H, class Data, class Call>
bool Execute(GameObject* go, Data& data, const char* callback, Call call) {
    if (!IsAlive(go)) return false;
    bool any = false;
    data.selectedObject = go;
    for (Component* c : go->AllComponents()) {
        H* handler = dynamic_cast<H*>(c);
        // Checked at each component's turn, because a handler called earlier in this loop may have
        // destroyed it.
        if (!handler || !IsAlive(c)) continue;
        // A component that is not a Behaviour has no enabled state to ask for and is called
        // regardless.
        if (const auto* b = dynamic_cast<const Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        // Set before the call: the result tells that a handler was there, not that it succeeded.
        any = true;
        Engine::Get().Guard(c, callback, [&] { call(*handler, data); });
    }
    return any;
}

// Sends the event to the first object up from `go` that handles it; that object, or null.
template <class H, class Data, class Call>
GameObject* ExecuteHierarchy(GameObject* go, Data& data, const char* callback, Call call) {
    GameObject* target = EventSystem::GetEventHandler<H>(go);
    if (target) Execute<H>(target, data, callback, call);
    return target;
}

RaycastResult TopHit(const Vector2& at) {
    std::vector<RaycastResult> hits = EventSystem::RaycastAll(at);
    // An empty result has a null gameObject, which Press treats as a press on nothing.
    return hits.empty() ? RaycastResult{} : hits.front();
}

// `over` is the element under the pointer; null means none.
void Press(PointerState& s, const Vector2& at, const RaycastResult& over) {
    // Replaces the whole state without telling anyone, so a press still held must go through
    // Release first, or its receiver gets no OnPointerUp.
    s = PointerState{};
    s.pressed = true;
    s.position = at;
    s.pressPosition = at;
    s.pressRaycast = over;
    s.eligibleForClick = true;
    GameObject* hit = over.gameObject;
    s.rawPress = hit;
    if (!hit) return;
    PointerEventData data = MakeData(s, {}, over);
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        hit, data, "OnPointerDown", [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    // With no handler for the press itself, the click handler becomes the pressed object;
    // otherwise Release would have nothing to compare with and a control that handles only clicks
    // would not get one.
    if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(hit);
    s.press = pressed;
    // Looked up apart from the press receiver, so an inner object can take the press while one
    // above it takes the drag.
    s.drag = EventSystem::GetEventHandler<IDragHandler>(hit);
}

void Move(PointerState& s, const Vector2& at) {
    // Must be taken before the position is overwritten on the next line, or it would be zero.
    const Vector2 delta = at - s.position;
    s.position = at;
    // Without a drag receiver the press stays eligible for a click however far the pointer moves,
    // as long as it is released over the same click handler.
    if (!s.drag.get()) return;
    const RaycastResult over = TopHit(at);
    if (!s.dragging) {
        const float threshold = static_cast<float>(std::max(0, EventSystem::pixelDragThreshold));
        // Compares squares to save a square root. With a threshold of 10, an offset of (6, 8)
        // gives 100 and starts the drag, while (6, 7) gives 85 and does not; a threshold of 0
        // starts it at the first move.
        if ((at - s.pressPosition).sqrMagnitude() < threshold * threshold) return;
        s.dragging = true;
        PointerEventData begin = MakeData(s, delta, over);
        Execute<IBeginDragHandler>(s.drag.get(), begin, "OnBeginDrag",
                                   [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
        // A drag taken by another object than the pressed one ends the press without a click.
        if (GameObject* pressed = s.press.get(); pressed && pressed != s.drag.get()) {
            PointerEventData up = MakeData(s, delta, over);
            Execute<IPointerUpHandler>(pressed, up, "OnPointerUp",
                                       [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
            // Clearing the press keeps Release from sending a second OnPointerUp. When the same
            // object takes press and drag, this block is skipped and a release over it can still
            // click.
            s.press = nullptr;
            s.rawPress = nullptr;
            s.eligibleForClick = false;
        }
    }
    // The move that starts the drag sends OnDrag too, right after OnBeginDrag, with the same
    // delta.
    PointerEventData data = MakeData(s, delta, over);
    Execute<IDragHandler>(s.drag.get(), data, "OnDrag",
                          [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

// Returns the object that received the click, or null.
GameObject* Release(PointerState& s, const Vector2& at, const RaycastResult& over) {
    const Vector2 delta = at - s.position;
    s.position = at;
    GameObject* clicked = nullptr;
    if (GameObject* pressed = s.press.get()) {
        PointerEventData up = MakeData(s, delta, over);
        Execute<IPointerUpHandler>(pressed, up, "OnPointerUp",
                                   [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        GameObject* clickHandler = EventSystem::GetEventHandler<IPointerClickHandler>(over.gameObject);
        // The pressed object is read again because the OnPointerUp handler may have destroyed it.
        // The click handler is found from what lies under the release, so sliding off and back
        // still clicks, but letting go elsewhere does not.
        if (s.eligibleForClick && clickHandler && clickHandler == s.press.get()) {
            PointerEventData click = MakeData(s, delta, over);
            click.clickCount = 1;
            if (Execute<IPointerClickHandler>(
                    clickHandler, click, "OnPointerClick",
                    [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); }))
                clicked = clickHandler;
        }
    }
    // Runs after the release and click calls, and only if the drag had really begun.
    if (s.dragging && s.drag.get()) {
        PointerEventData end = MakeData(s, delta, over);
        Execute<IEndDragHandler>(s.drag.get(), end, "OnEndDrag",
                                 [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    }
    const Vector2 last = s.position;
    // Everything but the position is cleared, so the next move or press starts without remains of
    // this one.
    s = PointerState{};
    s.position = last;
    return clicked;
}

// Makes up a hit at the centre of the target's rectangle without a raycast, so ClickObject reaches
// a target even when something else covers it.
RaycastResult ResultFor(GameObject* target) {
    RaycastResult result;
    result.gameObject = target;
    result.graphic = target->GetComponent<Graphic>();
    result.screenPosition = RectTransform::ScreenRectOf(target).center();
    if (const Canvas* canvas = Canvas::Of(target)) result.sortingOrder = canvas->renderOrder();
    return result;
}

}  // namespace

int EventSystem::pixelDragThreshold = kDefaultDragThreshold;

EventSystem* EventSystem::current() {
    static EventSystem system;
    EnsureHooked();
    return &system;
}

void EventSystem::EnsureHooked() {
    // The static initialiser runs once, so the input phase gets one handler however often this is
    // called.
    static const bool hooked = [] {
        Engine::Get().inputPhase.Add([] { ProcessPointerEvents(); });
        return true;
    }();
    (void)hooked;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) {
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->VisitSubtree(false, [&](const GameObject& go) {
                for (Graphic* graphic : go.GetComponents<Graphic>()) {
                    // Counted before the hit test and on across all scenes, so the number reflects
                    // the visiting order of every graphic visited, hit or not.
                    const int order = depth++;
                    if (!graphic->Raycast(screenPosition)) continue;
                    RaycastResult hit;
                    hit.gameObject = graphic->gameObject();
                    hit.graphic = graphic;
                    hit.screenPosition = screenPosition;
                    // Relies on Raycast succeeding only for a graphic that has a canvas.
                    hit.sortingOrder = graphic->canvas()->renderOrder();
                    hit.depth = order;
                    hits.push_back(hit);
                }
                return true;
            });
        }
    }
    // Puts the topmost hit first: order 2 with depth 0 comes before order 1 with depth 9, and at
    // equal order the graphic visited later wins.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

bool EventSystem::IsPointerOverGameObject() {
    const Vector3 at = Input::mousePosition();
    return !RaycastAll({at.x, at.y}).empty();
}

GameObject* EventSystem::ClickAt(float x, float y) {
    EnsureHooked();
    // A pointer of its own, so that a press held through Input is left as it is.
    PointerState s;
    const Vector2 at(x, y);
    Press(s, at, TopHit(at));
    // The hit is looked up again after the press, since a press handler may have shown, moved or
    // hidden something at this point.
    return Release(s, at, TopHit(at));
}

bool EventSystem::ClickObject(GameObject* target) {
    EnsureHooked();
    if (!IsAlive(target) || !target->activeInHierarchy()) return false;
    PointerState s;
    const RaycastResult over = ResultFor(target);
    Press(s, over.screenPosition, over);
    // A press handler may hide or destroy the target; the release then finds nothing under the pointer.
    const bool stillThere = IsAlive(target) && target->activeInHierarchy();
    // True only when a click handler was called; a target that handles just the press gives false.
    return Release(s, over.screenPosition, stillThere ? over : RaycastResult{}) != nullptr;
}

bool EventSystem::Submit(GameObject* target) {
    if (!IsAlive(target) || !target->activeInHierarchy()) return false;
    BaseEventData data;
    // True means that a submit handler was found, not that it acted: Button's OnSubmit drops the
    // result of Click, so a button that is not interactable counts too.
    return ExecuteHierarchy<ISubmitHandler>(target, data, "OnSubmit",
                                            [](ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }) !=
           nullptr;
}

GameObject* EventSystem::pressedObject() {
    // Also null while the pointer is held if the press hit nothing, its object is gone or another
    // object took over the drag.
    return Pointer().pressed ? Pointer().press.get() : nullptr;
}

bool EventSystem::isDragging() {
    return Pointer().pressed && Pointer().dragging;
}

void EventSystem::ProcessPointerEvents() {
    PointerState& s = Pointer();
    for (const PointerEvent& e : Input::TakePointerEvents()) {
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                // A second press without a release: the first one ends where the pointer now is.
                if (s.pressed) Release(s, e.position, TopHit(e.position));
                // Hit-tested anew rather than reusing the hit above, because the handlers run by
                // that release may have changed the UI.
                Press(s, e.position, TopHit(e.position));
                break;
            case PointerEvent::Kind::Drag:
                // Without a press there is nothing to drag, so only the position is followed.
                if (s.pressed)
                    Move(s, e.position);
                else
                    s.position = e.position;
                break;
            case PointerEvent::Kind::Up:
                if (s.pressed)
                    Release(s, e.position, TopHit(e.position));
                else
                    s.position = e.position;
                break;
        }
    }
}

void EventSystem::Reset() {
    (void)kResetRegistered;
    // Drops a held press silently: no OnPointerUp or OnEndDrag is sent.
    Pointer() = PointerState{};
    pixelDragThreshold = kDefaultDragThreshold;
}

}  // namespace engine
