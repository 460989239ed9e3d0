// Injected input as behaviours see it inside a frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Input.h"
#include "tests/support/TestWorld.h"

namespace app_tests {
namespace {

using engine::Input;
using engine::TouchPhase;

class Watcher : public engine::MonoBehaviour {
public:
    // May be empty: frames run outside SeenInFrame, such as those of RunSeconds, find no callback,
    // and calling an empty std::function would throw.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

class InputTest : public ::testing::Test {
protected:
    // Runs one frame and returns what `look` saw during its Update.
    template <class F>
    auto SeenInFrame(F look) {
        // Value-initialised, so a frame in which Update never ran returns zeros or an empty
        // string; the type `look` returns must allow that.
        decltype(look()) seen{};
        watcher->onUpdate = [&] { seen = look(); };
        world.Frame();
        // The callback refers to `seen` and `look`, which die with this call, so it must be gone
        // before a later frame runs Update.
        watcher->onUpdate = nullptr;
        return seen;
    }

    testing_support::TestWorld world;
    // Must stay declared after `world`, whose Make runs in this initialiser.
    Watcher* watcher = world.Make<Watcher>("Watcher");
};

TEST_F(InputTest, KeyDownAndUpHoldForExactlyOneFrame) {
    auto state = [] {
        // The first operand is a std::string so that + joins text. "Space" beside "space" also
        // checks that the case of a key name makes no difference.
        return std::string(Input::GetKeyDown("space") ? "down " : "") +
               (Input::GetKey("Space") ? "held " : "") + (Input::GetKeyUp("space") ? "up" : "");
    };
    Input::PressKey("space");
    EXPECT_EQ(SeenInFrame(state), "down held ");
    EXPECT_EQ(SeenInFrame(state), "held ");
    Input::PressKey("space");  // already held: no second down
    EXPECT_EQ(SeenInFrame(state), "held ");
    Input::ReleaseKey("space");
    // The frame that reports the release no longer counts the key as held.
    EXPECT_EQ(SeenInFrame(state), "up");
    EXPECT_EQ(SeenInFrame(state), "");
}

TEST_F(InputTest, PointerIsFingerZeroFromPressToRelease) {
    auto touch = [] {
        const int count = Input::touchCount();
        const engine::Touch t = Input::GetTouch(0);
        return std::tuple{count,
                          t.phase,
                          t.position.x,
                          Input::GetAxis("Mouse X"),
                          Input::GetMouseButtonDown(0),
                          Input::GetMouseButtonUp(0)};
    };
    // With no touch only the count is compared; the other fields are left open.
    EXPECT_EQ(std::get<0>(SeenInFrame(touch)), 0);
    Input::PointerDown(100, 50);
    EXPECT_EQ(SeenInFrame(touch), std::tuple(1, TouchPhase::Began, 100.0f, 0.0f, true, false));
    Input::PointerMove(120, 50);
    // The axis follows the distance moved since the last frame: 120 - 100 = 20 pixels read as 2.0,
    // a tenth of a unit per pixel.
    EXPECT_EQ(SeenInFrame(touch), std::tuple(1, TouchPhase::Moved, 120.0f, 2.0f, false, false));
    EXPECT_EQ(SeenInFrame(touch), std::tuple(1, TouchPhase::Stationary, 120.0f, 0.0f, false, false));
    Input::PointerUp(120, 50);
    // A lifted finger still counts as a touch for the frame that reports Ended, and is gone in the
    // next.
    EXPECT_EQ(SeenInFrame(touch), std::tuple(1, TouchPhase::Ended, 120.0f, 0.0f, false, true));
    EXPECT_EQ(std::get<0>(SeenInFrame(touch)), 0);
    EXPECT_EQ(Input::mousePosition().x, 120.0f);

    // An index out of range reads an empty touch, never memory.
    EXPECT_EQ(Input::GetTouch(1).fingerId, -1);
    EXPECT_EQ(Input::GetTouch(-1).fingerId, -1);

    // The UI takes the happenings of a frame in order, once; what nobody took is gone by the next frame.
    Input::PointerDown(10, 10);
    Input::PointerMove(20, 10);
    // No frame has run since the press, so both happenings are still waiting; a move while pressed
    // arrives as Drag.
    auto events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, engine::PointerEvent::Kind::Down);
    EXPECT_EQ(events[1].kind, engine::PointerEvent::Kind::Drag);
    EXPECT_EQ(events[1].position.x, 20.0f);
    EXPECT_TRUE(Input::TakePointerEvents().empty());
    Input::PointerUp(20, 10);
    // Called only to run a frame, which drops the Up that nobody took.
    SeenInFrame(touch);
    EXPECT_TRUE(Input::TakePointerEvents().empty());
}

TEST_F(InputTest, KeyboardAxesEaseAndSetAxesHold) {
    auto axes = [] { return std::pair{Input::GetAxis("Horizontal"), Input::GetAxisRaw("Horizontal")}; };
    Input::PressKey("right");
    const auto first = SeenInFrame(axes);
    EXPECT_NEAR(first.first, 3.0f / 60.0f, 1e-5f);  // three units a second
    EXPECT_EQ(first.second, 1.0f);
    world.RunSeconds(1.0f);
    // A second at three units a second would reach 3, so this also checks the limit of 1.
    EXPECT_EQ(SeenInFrame(axes).first, 1.0f);
    // Turning the other way snaps through zero rather than easing back across it.
    Input::ReleaseKey("right");
    Input::PressKey("a");
    // Easing back from 1.0 would read 0.95 here; starting again from zero gives -0.05.
    EXPECT_NEAR(SeenInFrame(axes).first, -3.0f / 60.0f, 1e-5f);

    Input::SetAxis("Horizontal", 2.0f);
    EXPECT_EQ(SeenInFrame(axes), std::pair(1.0f, 1.0f));
    Input::ClearAxis("Horizontal");
    // "a" is still held, so once the set value is cleared the keyboard drives the axis again.
    EXPECT_EQ(SeenInFrame(axes).second, -1.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
}

TEST_F(InputTest, EngineResetLetsGoOfEverything) {
    Input::PressKey("w");
    Input::PointerDown(1, 2);
    Input::SetAcceleration({0.5f, 0.0f, -0.8f});
    engine::Engine::Get().Reset();
    EXPECT_FALSE(Input::GetKey("w"));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::PendingPointerEvents().empty());
    // At rest the reading is -1 on z, not a zero vector.
    EXPECT_EQ(Input::acceleration().z, -1.0f);
}

}  // namespace
}  // namespace app_tests
