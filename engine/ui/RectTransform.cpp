#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Where a rectangle lies on the screen: the screen position of its pivot, screen pixels per own unit on each
// axis, and its extent in own units around the pivot.
struct Frame {
    Vector2 origin;
    Vector2 scale{1.0f, 1.0f};
    Rect local;
};

Frame ScreenFrame() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {{w * 0.5f, h * 0.5f}, {1.0f, 1.0f}, {-w * 0.5f, -h * 0.5f, w, h}};
}

Frame CanvasFrame(const Canvas& canvas, const Vector2& sizeDelta, const Vector2& pivot) {
    if (canvas.renderMode == RenderMode::WorldSpace) {
        // A world canvas is as large as it says; it has no parent rectangle to stretch over.
        return {{}, {1.0f, 1.0f}, {Vector2::Scale(sizeDelta, -pivot), sizeDelta}};
    }
    // A screen canvas spans the screen whatever its own fields say; its units are pixels / scale.
    const float s = canvas.scaleFactor();
    const Frame screen = ScreenFrame();
    const Vector2 size = screen.local.size() / s;
    return {screen.origin, {s, s}, {size * -0.5f, size}};
}

const Canvas* RootCanvasOn(const GameObject* go) {
    const Canvas* canvas = go ? go->GetComponent<Canvas>() : nullptr;
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

Frame FrameOf(const GameObject* go, const RectTransform* rt);

// The frame the object is laid out in: the nearest rectangle or root canvas above it, else the screen.
Frame ParentFrame(const GameObject* go) {
    for (const GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent()) {
        const RectTransform* rt = p->GetComponent<RectTransform>();
        if (rt || RootCanvasOn(p)) return FrameOf(p, rt);
    }
    return ScreenFrame();
}

// The fields of a rectangle; an object without a RectTransform of its own is laid out with the defaults.
struct Layout {
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
};

Layout LayoutOf(const RectTransform* rt) {
    if (!rt) return {};
    return {rt->anchoredPosition, rt->sizeDelta, rt->anchorMin, rt->anchorMax, rt->pivot};
}

Frame FrameOf(const GameObject* go, const RectTransform* rt) {
    const Layout r = LayoutOf(rt);
    if (const Canvas* canvas = RootCanvasOn(go)) return CanvasFrame(*canvas, r.sizeDelta, r.pivot);
    const Frame outer = ParentFrame(go);
    const Vector2 parentSize = outer.local.size();
    const Vector2 span = r.anchorMax - r.anchorMin;
    const Vector2 size = Vector2::Scale(parentSize, span) + r.sizeDelta;
    const Vector2 anchorPoint =
        outer.local.position() + Vector2::Scale(parentSize, r.anchorMin + Vector2::Scale(span, r.pivot));
    const Vector3 s = go && go->transform() ? go->transform()->localScale() : Vector3{1.0f, 1.0f, 1.0f};
    Frame frame;
    frame.origin = outer.origin + Vector2::Scale(outer.scale, anchorPoint + r.anchoredPosition);
    frame.scale = Vector2::Scale(outer.scale, {s.x, s.y});
    frame.local = Rect(Vector2::Scale(size, -r.pivot), size);
    return frame;
}

Frame ComputeFrame(const RectTransform& rt) {
    return FrameOf(rt.gameObject(), &rt);
}

Vector2 ToScreen(const Frame& f, const Vector2& local) {
    return f.origin + Vector2::Scale(f.scale, local);
}

}  // namespace

Vector3 RectTransform::localScale() const {
    const Transform* t = transform();
    return t ? t->localScale() : Vector3{1.0f, 1.0f, 1.0f};
}

Rect RectTransform::rect() const {
    return ComputeFrame(*this).local;
}

Rect RectTransform::GetScreenRect() const {
    return ScreenRectOf(gameObject());
}

Rect RectTransform::ScreenRectOf(const GameObject* object) {
    const Frame f = FrameOf(object, object ? object->GetComponent<RectTransform>() : nullptr);
    const Vector2 a = ToScreen(f, f.local.min());
    const Vector2 b = ToScreen(f, f.local.max());
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    return GetScreenRect().Contains(screenPoint);
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const {
    const Frame f = ComputeFrame(*this);
    if (f.scale.x == 0.0f || f.scale.y == 0.0f) return false;
    localPoint = {(screenPoint.x - f.origin.x) / f.scale.x, (screenPoint.y - f.origin.y) / f.scale.y};
    return true;
}

Vector2 RectTransform::LocalPointToScreenPoint(const Vector2& localPoint) const {
    return ToScreen(ComputeFrame(*this), localPoint);
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 keep = offsetMax();
    sizeDelta = keep - value;
    anchoredPosition = value + Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 keep = offsetMin();
    sizeDelta = value - keep;
    anchoredPosition = keep + Vector2::Scale(sizeDelta, pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // What the anchors span is the current size less the part sizeDelta adds.
    const float spanned = rect().size()[i] - sizeDelta[i];
    sizeDelta[i] = size - spanned;
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* go = gameObject();
    if (!go || RootCanvasOn(go)) return nullptr;
    for (const GameObject* p = go->Parent(); p; p = p->Parent())
        if (RectTransform* r = p->GetComponent<RectTransform>()) return r;
    return nullptr;
}

RectTransform* RectTransform::Of(GameObject* object) {
    if (!IsAlive(object)) return nullptr;
    if (RectTransform* existing = object->GetComponent<RectTransform>()) return existing;
    return object->AddComponent<RectTransform>();
}

}  // namespace engine
