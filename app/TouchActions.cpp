/*
 * Turns swipe and tap lines into pointer events spread over several frames, and checks how the
 * screen is turned. Each parser validates its words when the line is parsed and returns a step
 * that does the work while the game runs. The pointer steps first look up a named object, then ask
 * TouchGate whether a touch gets through, and only then work out the screen point and press. What
 * must last from one frame to the next, such as the press position, lives in a state object that
 * the step shares with its copies.
 */
#include "app/TouchActions.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/ScriptActions.h"
#include "app/ScriptArgs.h"
#include "app/ScriptError.h"
#include "app/TouchGate.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

// Counts the moves between press and lift, so a swipe takes seven calls of its step: one press,
// five moves and one lift.
constexpr int kSwipeFrames = 5;
constexpr float kDefaultSwipe = 100.0f;

// The point of a world object a finger lands on: the middle of the top of its collider (what is seen of it
// from above), just inside, or its position when it has none.
engine::Vector3 TouchPointOf(const engine::GameObject* object) {
    // The collider may sit on a child. If the one found is disabled, no other is tried and the
    // object's own position is used.
    const auto* collider = object->GetComponentInChildren<engine::Collider>();
    if (!collider || !collider->enabled()) return object->transform()->position();
    const engine::Bounds box = collider->bounds();
    // The inset shrinks with a flat collider: with extents.y of 0.01 the point goes 0.01 below the
    // top instead of 0.05.
    const float inset = std::min(0.05f, box.extents.y);
    return {box.center.x, box.max().y - inset, box.center.z};
}

// Where a finger touches the object: a screen UI object at its rectangle's centre, anything else where the
// main camera shows its touch point.
engine::Vector2 ScreenPointOf(const std::string& target) {
    engine::GameObject* object = ScriptActions::RequireObject(target);
    const std::string path = ScriptActions::PathOf(object);
    // RequireObject also finds inactive objects, so they have to be turned away here, as a failed
    // check and not as bad input.
    if (!object->activeInHierarchy()) throw ScriptError::CheckFailed(path + " is inactive");
    const engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>();
    engine::Vector2 point;
    // UI on a world-space canvas is placed in the scene, so it takes the camera path like any
    // other world object.
    if (canvas && canvas->renderMode != engine::RenderMode::WorldSpace) {
        point = engine::RectTransform::ScreenRectOf(object).center();
    } else {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) throw ScriptError::CheckFailed("no main camera shows " + path);
        const engine::Vector3 p = camera->WorldToScreenPoint(TouchPointOf(object));
        // Depth is tested before x and y, since a point behind a camera can still project to
        // coordinates that look on screen.
        if (p.z <= 0.0f) throw ScriptError::CheckFailed(path + " is behind the main camera");
        point = {p.x, p.y};
    }
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(engine::Screen::width()) ||
        point.y > static_cast<float>(engine::Screen::height()))
        throw ScriptError::CheckFailed(
            fmt::format("{} is off the screen ({:.0f}, {:.0f})", path, point.x, point.y));
    return point;
}

ScriptStep ParseSwipe(const ScriptArgs& args) {
    args.Count(2, 3);
    const std::string target = args.Text(0);
    const std::string way = args.OneOf(1, {"up", "down", "left", "right"});
    const float pixels =
        args.size() > 2 ? args.FloatIn(2, 0.0f, ScriptArgs::kMaxScreenPosition, "PIXELS") : kDefaultSwipe;
    // FloatIn includes its lower bound and lets 0 through, but a swipe of no length would have no
    // direction.
    if (pixels <= 0.0f) args.Fail("PIXELS must be more than 0");
    // Screen y grows upwards.
    const engine::Vector2 unit = way == "up"     ? engine::Vector2{0.0f, 1.0f}
                                 : way == "down" ? engine::Vector2{0.0f, -1.0f}
                                 : way == "left" ? engine::Vector2{-1.0f, 0.0f}
                                                 : engine::Vector2{1.0f, 0.0f};
    struct State {
        int frame = 0;
        engine::Vector2 start;
    };
    // The lambda's captures are const when it is called, so the progress sits behind a pointer.
    // Each parsed line gets its own.
    auto state = std::make_shared<State>();
    return [=] {
        State& s = *state;
        // Every frame of the swipe: an ad that comes up under the finger takes the rest of it.
        if (s.frame == 0) ScriptActions::RequireObject(target);
        TouchGate::RequireOpen();
        if (s.frame == 0) {
            // Later positions are all measured from this point, so the finger does not follow an
            // object that moves during the swipe.
            s.start = ScreenPointOf(target);
            engine::Input::PointerDown(s.start.x, s.start.y);
        } else if (s.frame <= kSwipeFrames) {
            // Frames 1 to 5 give shares of 0.2 to 1, so a 100 pixel swipe moves to 20, 40, 60, 80
            // and 100 pixels from the start.
            const float share = static_cast<float>(s.frame) / kSwipeFrames;
            const engine::Vector2 at = s.start + unit * (pixels * share);
            engine::Input::PointerMove(at.x, at.y);
        } else {
            // The last move already reached the full distance, so the finger lifts where it rests.
            const engine::Vector2 end = s.start + unit * pixels;
            engine::Input::PointerUp(end.x, end.y);
            return true;
        }
        ++s.frame;
        return false;
    };
}

ScriptStep ParseTap(const ScriptArgs& args) {
    args.Count(1, 2);
    std::string target;
    engine::Vector2 fixed;
    // The number of words picks the form: two are always X and Y, one is an object. An empty
    // target then tells the step to use the fixed point, which does not go through the on-screen
    // check in ScreenPointOf.
    if (args.size() == 2) {
        constexpr float kMax = ScriptArgs::kMaxScreenPosition;
        fixed = {args.FloatIn(0, -kMax, kMax, "X"), args.FloatIn(1, -kMax, kMax, "Y")};
    } else {
        target = args.Text(0);
    }
    struct State {
        bool pressed = false;
        engine::Vector2 at;
    };
    auto state = std::make_shared<State>();
    return [=] {
        State& s = *state;
        if (!s.pressed && !target.empty()) ScriptActions::RequireObject(target);
        TouchGate::RequireOpen();
        if (!s.pressed) {
            s.at = target.empty() ? fixed : ScreenPointOf(target);
            engine::Input::PointerDown(s.at.x, s.at.y);
            s.pressed = true;
            // Returning false leaves the lift to a later call, so a frame runs with the finger
            // down.
            return false;
        }
        // Lifts at the stored press point, even if the object has moved since.
        engine::Input::PointerUp(s.at.x, s.at.y);
        return true;
    };
}

ScriptStep ParseExpectOrientation(const ScriptArgs& args) {
    args.Count(1, 1);
    const std::string wanted = args.OneOf(0, {"portrait", "landscape"});
    return [wanted] {
        const engine::ScreenOrientation o = engine::Screen::orientation();
        // AutoRotation does not say which way the screen is turned, so its size decides: 1080 by
        // 1920 is portrait, and a square screen counts as landscape.
        const bool portrait = o == engine::ScreenOrientation::Portrait ||
                              o == engine::ScreenOrientation::PortraitUpsideDown ||
                              (o == engine::ScreenOrientation::AutoRotation &&
                               engine::Screen::height() > engine::Screen::width());
        const std::string found = portrait ? "portrait" : "landscape";
        if (found != wanted)
            throw ScriptError::CheckFailed("expect orientation " + wanted + ": found " + found);
        return true;
    };
}

}  // namespace

void RegisterTouchActions() {
    ScriptActions::Register("swipe", "NAME_OR_PATH up|down|left|right [PIXELS]", ParseSwipe);
    ScriptActions::Register("tap", "NAME_OR_PATH | X Y", ParseTap);
    ScriptActions::Register("expect orientation", "portrait|landscape", ParseExpectOrientation);
}

}  // namespace app
