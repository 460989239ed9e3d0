// The tappable props beside the lot, reached by the touch handler's ray on release.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "parkingjam/ArrowSign.h"
#include "parkingjam/BuildingSign.h"
#include "parkingjam/TrafficLight.h"
#include "tests/parkingjam/PuzzleFixture.h"

using namespace puzzle_test;

namespace {

// Counts how often the trigger was set, from the animator's history, so an accepted tap shows up
// whether or not its animation has played.
int Count(const engine::Animator* animator, const std::string& trigger) {
    const auto& history = animator->triggerHistory();
    return static_cast<int>(std::count(history.begin(), history.end(), trigger));
}

// A finger lifted over the prop.
void TapOn(Puzzle& puzzle, const parkingjam::EnvironmentProp* prop) {
    // The release is sent straight to the touch handler without a press before it, as the props
    // answer to the release alone.
    const engine::Bounds box = prop->GetComponent<engine::Collider>()->bounds();
    const Vector2 at = Puzzle::ScreenPoint({box.center.x, box.max().y - 0.05f, box.center.z});
    engine::FindObjectOfType<parkingjam::UITouchHandler>()->Release(at);
    puzzle.world.Frame();
}

TEST(Props, EachPropAnswersTapsAtItsOwnPace) {
    Puzzle puzzle(Database({OneCarLevel()}));
    auto* light = engine::FindObjectOfType<parkingjam::TrafficLight>();
    auto* arrows = engine::FindObjectOfType<parkingjam::ArrowSign>();
    auto* sign = engine::FindObjectOfType<parkingjam::BuildingSign>();
    ASSERT_TRUE(light && arrows && sign);

    TapOn(puzzle, light);
    puzzle.world.RunSeconds(1.0f);
    TapOn(puzzle, light);  // within 2 s of the last: ignored
    EXPECT_EQ(Count(light->animator, "Tap Rotation Trigger"), 1);
    // This is 2.1 s after the first tap but only 1.1 s after the ignored one. The tap counts, so
    // an ignored tap must not restart the wait.
    puzzle.world.RunSeconds(1.1f);
    TapOn(puzzle, light);
    EXPECT_EQ(Count(light->animator, "Tap Rotation Trigger"), 2);

    TapOn(puzzle, arrows);  // first
    puzzle.world.RunSeconds(1.1f);
    TapOn(puzzle, arrows);  // second: 1 s is enough
    puzzle.world.RunSeconds(0.5f);
    TapOn(puzzle, arrows);  // too soon for the third
    // 1.1 s have now passed since the second tap, which is enough for the third.
    puzzle.world.RunSeconds(0.6f);
    TapOn(puzzle, arrows);  // third
    puzzle.world.RunSeconds(1.1f);
    TapOn(puzzle, arrows);  // the fourth needs 2 s
    // Three accepted taps have moved the index from 0 to 3, and the early fourth tap left it
    // there.
    EXPECT_EQ(arrows->nextTopArrow(), 3);
    // Together with the 1.1 s before, this makes 2.1 s since the third tap. The fourth is then
    // accepted and the index wraps round to 0.
    puzzle.world.RunSeconds(1.0f);
    TapOn(puzzle, arrows);
    EXPECT_EQ(arrows->nextTopArrow(), 0);
    for (const char* t : {"Top Arrow First Trigger", "Top Arrow Second Trigger", "Top Arrow Third Trigger",
                          "Top Arrow Fourth Trigger"})
        EXPECT_EQ(Count(arrows->animator, t), 1) << t;

    TapOn(puzzle, sign);
    // Even a long wait does not bring the sign back: it falls once and ignores later taps.
    puzzle.world.RunSeconds(3.0f);
    TapOn(puzzle, sign);
    EXPECT_EQ(Count(sign->animator, "Has Fallen Trigger"), 1);
}

TEST(Props, TheTrafficLightBlinksAndSwaysOnItsOwn) {
    Puzzle puzzle(Database({OneCarLevel()}));
    auto* light = engine::FindObjectOfType<parkingjam::TrafficLight>();
    bool blinked = false;
    // RunUntil serves as a loop over frames here. The condition only notes whether a grey lamp was
    // ever on and always returns false, so the full 60 s pass.
    puzzle.RunUntil(
        [&] {
            for (const auto* slot : {&light->top, &light->middle, &light->bottom})
                blinked = blinked || slot->grey->activeSelf();
            return false;
        },
        60.0f);
    EXPECT_TRUE(blinked);
    EXPECT_GT(Count(light->animator, "Slight Rotation Trigger"), 0);
    // In each slot exactly one of the grey and coloured lamps is on, whatever point of the
    // blinking the run stopped at.
    for (const auto* slot : {&light->top, &light->middle, &light->bottom})
        EXPECT_NE(slot->grey->activeSelf(), slot->coloured->activeSelf());
}

}  // namespace
