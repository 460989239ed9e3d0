/*
 * Checks where UI elements end up on screen and which of them a pointer at a given pixel would
 * hit. The layout tests compare computed rectangles with hand-worked pixel values and then probe
 * points around the edges, so layout and hit testing have to agree. The hit tests stack two
 * overlapping elements, change one thing about the scene and ask who wins. Table cases each get a
 * fresh UiWorld, so a scaler, canvas or group added by one case cannot affect the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using ui_testing::CentreOf;
using ui_testing::UiWorld;

namespace {

// Takes the first hit as the topmost one and gives an empty string when nothing is hit, so a miss
// can be compared like a name.
std::string TopAt(float x, float y) {
    const auto hits = EventSystem::RaycastAll({x, y});
    return hits.empty() ? "" : hits.front().gameObject->name;
}

// Compares the four edges rather than position and size, with a small tolerance for float rounding
// through anchors and scales.
void ExpectRect(const Rect& actual, const Rect& expected, const char* name) {
    EXPECT_NEAR(actual.xMin(), expected.xMin(), 1e-3f) << name;
    EXPECT_NEAR(actual.yMin(), expected.yMin(), 1e-3f) << name;
    EXPECT_NEAR(actual.xMax(), expected.xMax(), 1e-3f) << name;
    EXPECT_NEAR(actual.yMax(), expected.yMax(), 1e-3f) << name;
}

TEST(UiLayout, ScreenRectsFollowAnchorsPivotsScalesAndTheCanvasScale) {
    struct Case {
        const char* name;
        std::function<GameObject&(UiWorld&)> build;  // returns the element to measure
        Rect expected;                               // xMin, yMin, width, height in pixels
    };
    const std::vector<Case> cases = {
        {"centred on the screen",
         [](UiWorld& w) -> GameObject& {
             // The canvas centre is (960, 540), so half the size is taken off each way: 960 - 100
             // = 860 and 540 - 50 = 490.
             return w.Element("E", {0, 0}, {200, 100});
         },
         {860, 490, 200, 100}},
        {"stretched with insets",
         [](UiWorld& w) -> GameObject& {
             GameObject& panel = w.Element("Panel", {0, 0}, {0, 0});
             RectTransform* rt = panel.GetComponent<RectTransform>();
             rt->anchorMin = {0, 0};
             rt->anchorMax = {1, 1};
             // Offsets run from the anchored corners, here those of the screen. The left edge is
             // 10 and the right edge 1920 - 30 = 1890, giving width 1880; vertically 20 to 1040
             // gives 1020.
             rt->SetOffsetMin({10, 20});
             rt->SetOffsetMax({-30, -40});
             return panel;
         },
         {10, 20, 1880, 1020}},
        {"top-right corner of a stretched parent",
         [](UiWorld& w) -> GameObject& {
             // With stretched anchors the size is added to the parent's, so negative values shrink
             // it: 1920 - 40 = 1880 wide and 1080 - 60 = 1020 high, which puts the top-right
             // corner at (1900, 1050).
             GameObject& panel = w.Element("Panel", {0, 0}, {-40, -60});
             panel.GetComponent<RectTransform>()->anchorMin = {0, 0};
             panel.GetComponent<RectTransform>()->anchorMax = {1, 1};
             GameObject& corner = w.Element("Corner", panel, {-5, -5}, {100, 50});
             RectTransform* rt = corner.GetComponent<RectTransform>();
             // Anchor and pivot share the corner, so the position is an inset from it. The
             // element's own corner lies at (1895, 1045), and taking off 100 by 50 gives (1795,
             // 995).
             rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
             return corner;
         },
         {1795, 995, 100, 50}},
        {"left half of its parent",
         [](UiWorld& w) -> GameObject& {
             GameObject& panel = w.Element("Panel", {0, 0}, {1000, 500});
             GameObject& half = w.Element("Half", panel, {0, 0}, {0, 0});
             // A zero size delta makes the element fill its anchor span exactly: half of the
             // panel's 460 to 1460, so 460 to 960.
             half.GetComponent<RectTransform>()->anchorMin = {0, 0};
             half.GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
             return half;
         },
         {460, 290, 500, 500}},
        {"inside a half-scaled parent",
         [](UiWorld& w) -> GameObject& {
             GameObject& panel = w.Element("Panel", {100, 0}, {400, 400});
             panel.transform()->SetLocalScale({0.5f, 0.5f, 1});
             // The parent's scale shrinks the child's offset as well as its size. The panel is
             // centred at x 1060, the child 100 * 0.5 further at 1110, and its 100 pixel width
             // starts at 1060.
             return w.Element("Child", panel, {100, 0}, {200, 100});
         },
         {1060, 515, 100, 50}},
        {"zero scale has no extent",
         [](UiWorld& w) -> GameObject& {
             GameObject& e = w.Element("E", {0, 0}, {200, 100});
             // The rectangle collapses onto the pivot, here the screen centre, and must then take
             // no hits.
             e.transform()->SetLocalScale({0, 0, 0});
             return e;
         },
         {960, 540, 0, 0}},
        {"canvas scaled to a smaller reference",
         [](UiWorld& w) -> GameObject& {
             auto* scaler = w.canvasObject().AddComponent<CanvasScaler>();
             scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
             // The 1920 by 1080 screen is twice this in both directions, so the scale is 2 and the
             // position (10, 10) and size (100, 50) both double in pixels.
             scaler->referenceResolution = {960, 540};
             GameObject& e = w.Element("E", {10, 10}, {100, 50});
             RectTransform* rt = e.GetComponent<RectTransform>();
             rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
             return e;
         },
         {20, 20, 200, 100}},
    };
    for (const auto& tc : cases) {
        UiWorld world;
        GameObject& element = tc.build(world);
        // Measured straight after building with no frame run in between, so the rectangle has to
        // follow the changes at once.
        ExpectRect(RectTransform::ScreenRectOf(&element), tc.expected, tc.name);
        // An empty rectangle has no inside to probe, so the edge checks below are skipped for it.
        if (tc.expected.width <= 0.0f) {
            EXPECT_EQ(TopAt(960, 540), "") << tc.name;
            continue;
        }
        const Rect& r = tc.expected;
        EXPECT_EQ(TopAt(r.center().x, r.center().y), element.name) << tc.name;
        // Half a pixel inside the lower left corner must hit; half a pixel past the right or lower
        // edge must not. The outside checks compare names instead of expecting no hit, because a
        // parent may lie there: right of the left half, at x 960.5, the panel answers.
        EXPECT_EQ(TopAt(r.xMin() + 0.5f, r.yMin() + 0.5f), element.name) << tc.name;
        EXPECT_NE(TopAt(r.xMax() + 0.5f, r.center().y), element.name) << tc.name;
        EXPECT_NE(TopAt(r.center().x, r.yMin() - 0.5f), element.name) << tc.name;
    }
}

TEST(UiLayout, ScreenPointsConvertToTheRectanglesOwnUnits) {
    UiWorld world;
    GameObject& panel = world.Element("Panel", {0, 0}, {400, 200});
    panel.transform()->SetLocalScale({2, 2, 1});
    RectTransform* rt = panel.GetComponent<RectTransform>();
    Vector2 local;
    // The point is 100 pixels right of and above the panel's centre; divided by the scale of 2
    // that is (50, 50) in the panel's units. The next check converts it back.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {1060, 640}, nullptr, local));
    EXPECT_EQ(local, Vector2(50, 50));
    EXPECT_EQ(rt->LocalPointToScreenPoint(local), Vector2(1060, 640));
    // The own rectangle is measured from the pivot and leaves the scale out, so it stays 400 by
    // 200 although the panel covers 800 by 400 pixels.
    EXPECT_EQ(rt->rect(), Rect(-200, -100, 400, 200));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, nullptr, local));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(rt->rect().width, 300);
}

// Rejects every point left of its element's centre, as a shaped hit mask would.
class RightHalfOnly : public MonoBehaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(const Vector2& screenPoint, Camera*) const override {
        // The centre is worked out on each call, so the mask follows its element. A point exactly
        // on the centre is accepted.
        return screenPoint.x >= CentreOf(*gameObject()).x;
    }
};

// Both elements are centred on the screen, 400 and 200 pixels wide, and the later one wins by
// default. The probe point (950, 540) also lies within the 50 pixel children, which reach from 935
// to 985.
TEST(UiHit, TheTopmostElementWinsAndFiltersLetThePointerThrough) {
    struct Case {
        const char* name;
        std::function<void(UiWorld&, GameObject& below, GameObject& above)> setup;
        const char* winner;
    };
    const std::vector<Case> cases = {
        {"later sibling on top", [](UiWorld&, GameObject&, GameObject&) {}, "Above"},
        {"moved to the front",
         [](UiWorld&, GameObject& below, GameObject&) { below.transform()->SetAsLastSibling(); }, "Below"},
        {"child over its parent",
         [](UiWorld& w, GameObject&, GameObject& above) {
             w.Element("Child", above, {0, 0}, {50, 50});
         },
         "Child"},
        {"child of an earlier sibling stays under the later one",
         [](UiWorld& w, GameObject& below, GameObject&) {
             // Children are ordered right after their parent, before the parent's next sibling, so
             // this one is over Below but still under Above.
             w.Element("Child", below, {0, 0}, {50, 50});
         },
         "Above"},
        {"a later canvas of lower order stays under",
         [](UiWorld& w, GameObject&, GameObject&) {
             // Raising the first canvas beats creation order; without it the popup, made later,
             // could not be told apart from one that wins by its order.
             w.canvas->sortingOrder = 3;
             GameObject& popupCanvas = w.Create("PopupCanvas");
             RectTransform::Of(&popupCanvas);
             popupCanvas.AddComponent<Canvas>();
             w.Element("Popup", popupCanvas, {0, 0}, {50, 50});
         },
         "Above"},
        {"a later canvas of higher order goes over",
         [](UiWorld& w, GameObject&, GameObject&) {
             GameObject& popupCanvas = w.Create("PopupCanvas");
             RectTransform::Of(&popupCanvas);
             popupCanvas.AddComponent<Canvas>()->sortingOrder = 1;
             w.Element("Popup", popupCanvas, {0, 0}, {50, 50});
         },
         "Popup"},
        {"nested canvas sorting on its own",
         [](UiWorld& w, GameObject& below, GameObject&) {
             Canvas* nested = below.AddComponent<Canvas>();
             // This takes Below out of its parent canvas's order, so sorting order 1 lifts it over
             // its later sibling.
             nested->overrideSorting = true;
             nested->sortingOrder = 1;
             (void)w;
         },
         "Below"},
        {"group not blocking",
         [](UiWorld&, GameObject&, GameObject& above) {
             above.AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         "Below"},
        {"group blocking again under a group that ignores its parents",
         [](UiWorld& w, GameObject&, GameObject&) {
             // Holder is the last sibling and would win, but its group lets the pointer through.
             // Inner ignores that group and blocks again, so Leaf can be hit. If the outer group
             // still applied to Leaf, Above would win instead.
             GameObject& holder = w.Element("Holder", {0, 0}, {400, 400});
             holder.AddComponent<CanvasGroup>()->blocksRaycasts = false;
             GameObject& inner = w.Element("Inner", holder, {0, 0}, {100, 100});
             // Inner's own image is switched off so that the hit has to come from Leaf.
             inner.GetComponent<Image>()->raycastTarget = false;
             inner.AddComponent<CanvasGroup>()->ignoreParentGroups = true;
             w.Element("Leaf", inner, {0, 0}, {50, 50});
         },
         "Leaf"},
        {"not a raycast target",
         [](UiWorld&, GameObject&, GameObject& above) { above.GetComponent<Image>()->raycastTarget = false; },
         "Below"},
        {"hidden", [](UiWorld&, GameObject&, GameObject& above) { above.SetActive(false); }, "Below"},
        {"image disabled",
         [](UiWorld&, GameObject&, GameObject& above) { above.GetComponent<Image>()->SetEnabled(false); },
         "Below"},
        {"transparent still takes the pointer",
         [](UiWorld&, GameObject&, GameObject& above) { above.GetComponent<Image>()->color.a = 0.0f; },
         "Above"},
        {"filter turns the point down",
         [](UiWorld&, GameObject&, GameObject& above) { above.AddComponent<RightHalfOnly>(); }, "Below"},
        {"world-space canvas does not take the screen pointer",
         [](UiWorld& w, GameObject&, GameObject&) { w.canvas->renderMode = RenderMode::WorldSpace; }, ""},
    };
    for (const auto& tc : cases) {
        UiWorld world;
        GameObject& below = world.Element("Below", {0, 0}, {400, 400});
        GameObject& above = world.Element("Above", {0, 0}, {200, 200});
        tc.setup(world, below, above);
        EXPECT_EQ(TopAt(950, 540), tc.winner) << tc.name;  // just left of the centre
    }
}

TEST(UiHit, AnElementOutsideAnyCanvasIsNeitherShownNorHit) {
    UiWorld world;
    GameObject& loose = world.Create("Loose");
    // Large enough to reach 2000 units each way, so it would cover the probed point even when
    // centred on the world origin. What keeps it from being hit is the missing canvas, not its
    // place.
    RectTransform::Of(&loose)->sizeDelta = {4000, 4000};
    Image* image = loose.AddComponent<Image>();
    EXPECT_FALSE(image->IsShown());
    EXPECT_EQ(TopAt(960, 540), "");
    GameObject& inside = world.Element("Inside", {0, 0}, {10, 10});
    EXPECT_TRUE(inside.GetComponent<Image>()->IsShown());
    // Zero alpha hides the image but does not stop hits. The single hit below is Inside, which
    // also shows that Loose is still left out.
    inside.AddComponent<CanvasGroup>()->alpha = 0.0f;
    EXPECT_FALSE(inside.GetComponent<Image>()->IsShown());
    EXPECT_TRUE(EventSystem::RaycastAll({960, 540}).size() == 1);
}

}  // namespace
