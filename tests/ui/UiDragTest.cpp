/*
 * Plays pointer presses, moves and releases in screen pixels into a small UI world and compares
 * the handler calls that come out with an expected list. A Probe writes each call as a line of
 * text, so one comparison covers order, count and values. Each test builds its own UiWorld, whose
 * elements sit around the screen centre (960, 540), and reads the log after Frame() has run the
 * input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using ui_testing::UiWorld;

namespace {

// Casting to int drops the fraction, so the expected strings can be written as whole pixels.
std::string Fmt(const Vector2& v) {
    return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
}

// Records every pointer event it gets, as a drag area or an on-screen pedal would receive them.
class Probe : public MonoBehaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    std::vector<std::string> log;
    bool destroyOnDrag = false;
    void OnPointerDown(PointerEventData& e) override { log.push_back("down " + Fmt(e.position)); }
    void OnPointerUp(PointerEventData& e) override { log.push_back("up " + Fmt(e.position)); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(PointerEventData& e) override { log.push_back("begin from " + Fmt(e.pressPosition)); }
    void OnDrag(PointerEventData& e) override {
        // Logged before the object may be destroyed on the next line, because the log is a member
        // of the object that goes away.
        log.push_back("drag " + Fmt(e.delta));
        if (destroyOnDrag) Object::DestroyImmediate(gameObject());
    }
    void OnEndDrag(PointerEventData& e) override { log.push_back("end " + Fmt(e.position)); }
};

using Log = std::vector<std::string>;

// The area covers x 460 to 1460 and y 240 to 840, so the press lands in it. The probe takes both
// press and drag, which is why it still gets its click after dragging.
TEST(UiDrag, APressMoveAndReleaseReachTheHandlerFrameByFrame) {
    UiWorld world;
    Probe* probe = world.Element("Area", {0, 0}, {1000, 600}).AddComponent<Probe>();

    Input::PointerDown(900, 500);
    world.Frame();
    Input::PointerMove(905, 500);  // within the drag threshold: no drag yet
    world.Frame();
    // This move is 30 pixels from the press and starts the drag, but its delta counts from the
    // last move: 930 - 905 = 25. The next move falls in the same frame and still gets a drag call
    // of its own, 0,40.
    Input::PointerMove(930, 500);
    Input::PointerMove(930, 540);
    world.Frame();
    EXPECT_TRUE(EventSystem::isDragging());
    Input::PointerUp(930, 540);
    world.Frame();

    EXPECT_EQ(probe->log, (Log{"down 900,500", "begin from 900,500", "drag 25,0", "drag 0,40", "up 930,540",
                               "click", "end 930,540"}));
    EXPECT_FALSE(EventSystem::isDragging());
}

TEST(UiDrag, DraggingOffAButtonInsideADragAreaCancelsItsClick) {
    UiWorld world;
    GameObject& area = world.Element("Area", {0, 0}, {1000, 600});
    Probe* probe = area.AddComponent<Probe>();
    int clicks = 0;
    Button* button = world.Element("Button", area, {0, 0}, {200, 100}).AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });

    // A short tap on the button clicks it; the button takes the press, so the area hears nothing.
    EventSystem::ClickAt(960, 540);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(probe->log.empty());

    // All three inputs run in one frame, in order. The 30 pixel move hands the pointer to the
    // area, which therefore logs a begin, a drag and an end but no down, up or click.
    Input::PointerDown(960, 540);
    Input::PointerMove(990, 540);
    Input::PointerUp(960, 540);  // back over the button, but the drag took the press
    world.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe->log, (Log{"begin from 960,540", "drag 30,0", "end 960,540"}));
}

// The first move is 50 pixels long, so it begins the drag and delivers it at once. The second move
// and the release then find no handler and add nothing.
TEST(UiDrag, AHandlerThatDestroysItselfMidDragEndsTheDragQuietly) {
    UiWorld world;
    Probe* probe = world.Element("Area", {0, 0}, {1000, 600}).AddComponent<Probe>();
    probe->destroyOnDrag = true;
    Input::PointerDown(900, 500);
    Input::PointerMove(950, 500);
    Input::PointerMove(990, 500);
    Input::PointerUp(990, 500);
    world.Frame();
    EXPECT_EQ(probe->log, (Log{"down 900,500", "begin from 900,500", "drag 50,0"}));
    EXPECT_EQ(EventSystem::pressedObject(), nullptr);
}

TEST(UiDrag, MovesWithoutAPressAndPressesOnNothingSendNothing) {
    UiWorld world;
    Probe* probe = world.Element("Area", {0, 0}, {100, 100}).AddComponent<Probe>();
    Input::PointerMove(960, 540);
    // The area spans 910 to 1010 by 490 to 590, so this press misses it. Moving onto it with the
    // pointer held must not start a drag there.
    Input::PointerDown(10, 10);
    Input::PointerMove(960, 540);
    Input::PointerUp(960, 540);
    world.Frame();
    EXPECT_TRUE(probe->log.empty());
}

}  // namespace
