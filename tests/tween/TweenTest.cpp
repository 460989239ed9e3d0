/*
 * Plays tweens, sequences and the animation component in a test world and checks the values they
 * write, the callbacks they raise and when their handles go dead. Time moves in two ways: whole
 * frames of a sixtieth of a second, which also carry out object destruction and next-frame calls,
 * or direct steps of the tween clock that land on chosen points of a timeline. Active tweens are
 * counted through static calls, so a count of zero shows that nothing was left running. Callbacks
 * write into locals captured by reference, so those locals must stay alive while the tweens are
 * stepped.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sdk/tween/TweenAnimation.h"
#include "sdk/tween/Tweens.h"
#include "tests/support/TestWorld.h"

using engine::Vector3;
using sdk::Ease;
using sdk::LoopType;
using sdk::Tweens;
using testing_support::TestWorld;

namespace {

// Steps every tween by `seconds` directly, without frames, for exact timelines.
void Step(float seconds) {
    // Both arguments get the same number, so tweens on scaled and on unscaled time advance alike,
    // and Time::timeScale is not applied here.
    Tweens::Update(seconds, seconds);
}

// Counters rather than flags, so that a callback raised twice shows up as a failure.
struct Counts {
    int complete = 0;
    int kill = 0;
    int step = 0;
};

TEST(Tweens, MoveReachesItsEndAndCompletesOnce) {
    TestWorld world;
    auto& car = world.Create("Car");
    car.transform()->SetPosition({0, 1, 0});
    Counts counts;
    auto tween = Tweens::Move(car.transform(), {10, 1, 0}, 1.0f)
                     ->SetEase(Ease::Linear)
                     ->OnComplete([&] { ++counts.complete; })
                     ->OnKill([&] { ++counts.kill; });
    EXPECT_TRUE(Tweens::IsTweening(car.transform()));
    EXPECT_TRUE(Tweens::IsTweening(&car));  // found by the object as well as by its transform

    world.RunFrames(30);  // half a second of frames
    // A linear move from 0 to 10 is at 5 after half its second. The tolerance covers the rounding
    // of thirty summed frame deltas.
    EXPECT_NEAR(car.transform()->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(tween->Elapsed(), 0.5f, 1e-4f);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_EQ(counts.complete, 0);

    // This makes 61 frames, one more than the second needs, so rounding cannot leave the tween
    // just short of its end. The surplus time must not carry x past 10.
    world.RunFrames(31);
    EXPECT_EQ(car.transform()->position(), Vector3(10, 1, 0));
    EXPECT_EQ(counts.complete, 1);
    // With auto-kill left on, reaching the end also kills the tween, so the kill callback runs
    // after a natural finish too.
    EXPECT_EQ(counts.kill, 1);
    EXPECT_FALSE(tween->IsActive());
    // Further frames must not raise the completion again.
    world.RunFrames(10);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tweens, DelayWaitsAndTheStartIsReadWhenItEnds) {
    TestWorld world;
    auto& box = world.Create("Box");
    bool started = false;
    Tweens::LocalMove(box.transform(), {4, 0, 0}, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart([&] {
        started = true;
    });
    Step(0.25f);
    EXPECT_FALSE(started);
    box.transform()->SetLocalPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    // The delay is now used up exactly, with no time left over for the move, so the tween has
    // started but still stands at its start value of 2.
    Step(0.25f);
    EXPECT_TRUE(started);
    EXPECT_EQ(box.transform()->localPosition(), Vector3(2, 0, 0));
    // Half of the way from 2 to 4 gives 3. Had the start been read when the tween was created, at
    // 0, this sample would be 2.
    Step(0.5f);
    EXPECT_EQ(box.transform()->localPosition(), Vector3(3, 0, 0));
    Step(0.5f);
    EXPECT_EQ(box.transform()->localPosition(), Vector3(4, 0, 0));
}

TEST(Tweens, LoopTypes) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // every 0.25 s over two half-second loops and beyond
    };
    // At 0.5 s Restart already shows the start of the second loop, 0, while Yoyo and Incremental
    // are at 1. At 1.0 s there is no further loop, so Restart stays on its end value, Yoyo has
    // come back to 0, and Incremental has added a second distance of 1 to reach 2.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 0.0f /*new loop*/, 0.5f, 1.0f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        float value = 0.0f;
        Counts counts;
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
            ->SetEase(Ease::Linear)
            ->SetLoops(2, c.type)
            ->OnStepComplete([&] { ++counts.step; })
            ->OnComplete([&] { ++counts.complete; });
        std::vector<float> seen;
        // Four steps fill the two loops. The fifth runs past the end to show that the final value
        // holds.
        for (int i = 0; i < 5; ++i) {
            Step(0.25f);
            seen.push_back(value);
        }
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.expected[i], 1e-5f) << static_cast<int>(c.type) << " sample " << i;
        // The last loop counts as a step as well as raising the completion, and the surplus sample
        // adds neither.
        EXPECT_EQ(counts.step, 2);
        EXPECT_EQ(counts.complete, 1);
    }
}

// A loop count of -1 means no end, so only an outside call can finish this tween.
TEST(Tweens, EndlessLoopsRunUntilKilledOrCompleted) {
    TestWorld world;
    float value = 0.0f;
    int completes = 0;
    auto pulse = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
                     ->SetEase(Ease::Linear)
                     ->SetLoops(-1, LoopType::Yoyo)
                     ->OnComplete([&] { ++completes; });
    for (int i = 0; i < 100; ++i) Step(0.2f);  // twenty seconds
    EXPECT_TRUE(pulse->IsPlaying());
    // 20 s divided by loops of 0.5 s gives 40 finished loops.
    EXPECT_EQ(pulse->CompletedLoops(), 40);
    Step(0.1f);  // 20.1 s: the 41st loop (forward) is a fifth through
    // 0.1 s into a loop of 0.5 s is 0.2. Forty loops came before, an even number, so this one runs
    // forward.
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    pulse->Complete();  // ends with the loop it is in
    // The current loop runs forward, so its end is 1. A backward loop would end on 0.
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(pulse->IsActive());
}

// One loop is laid out as follows: the first move from 0 to 1 with the scale beside it from 0 to
// 0.5, a pause until 1.5, the callback at 1.5, and the second move from 1.5 to 2.5. The prepended
// callback sits at 0 and takes no time, so it shifts nothing.
TEST(Tweens, SequenceTimeline) {
    TestWorld world;
    auto& piece = world.Create("Piece");
    engine::Transform* t = piece.transform();
    std::vector<std::string> calls;
    int completes = 0;
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::Move(t, {10, 0, 0}, 1.0f)->SetEase(Ease::Linear))
        ->Join(Tweens::Scale(t, 2.0f, 0.5f)->SetEase(Ease::Linear))
        ->AppendInterval(0.5f)
        ->AppendCallback([&] { calls.push_back("middle"); })
        ->Append(Tweens::Move(t, {10, 5, 0}, 1.0f)->SetEase(Ease::Linear))
        ->PrependCallback([&] { calls.push_back("first"); })
        ->SetLoops(2, LoopType::Restart)
        ->OnComplete([&] { ++completes; });
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the nested tweens are the sequence's now
    // Passing false leaves the loops out: 1 + 0.5 + 1 is 2.5. The joined scale adds nothing
    // because it ends before the move it runs beside.
    EXPECT_FLOAT_EQ(sequence->Duration(false), 2.5f);

    Step(0.5f);
    EXPECT_EQ(t->position(), Vector3(5, 0, 0));
    // The joined scale has just finished its own half second while the move is only half done.
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Step(0.75f);  // 1.25: in the interval
    EXPECT_EQ(t->position(), Vector3(10, 0, 0));
    EXPECT_EQ(calls.size(), 1u);
    Step(0.25f);  // 1.5: the callback; the second move starts where the first ended
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "middle"}));
    Step(0.5f);  // 2.0
    EXPECT_EQ(t->position(), Vector3(10, 2.5f, 0));
    // The step crosses the loop boundary at 2.5 and leaves 0.5 s for the new loop, so x is 5 and y
    // is back to 0. The callback at time 0 runs again on the way.
    Step(1.0f);  // 3.0: the second loop starts over from the very beginning
    EXPECT_EQ(t->position(), Vector3(5, 0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "middle", "first"}));
    EXPECT_EQ(completes, 0);
    // The second loop passes its middle callback at 4.0, which makes the fourth call, and both
    // loops end at 2 × 2.5 = 5.0.
    Step(2.0f);  // 5.0: the end
    EXPECT_EQ(t->position(), Vector3(10, 5, 0));
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(sequence->IsActive());
}

// The prepended interval pushes both moves back by a second: waiting until 1, the first move until
// 2, the second until 3. In the backward loop the time t shows the same pose as 6 - t.
TEST(Tweens, YoyoSequencePlaysBackToTheStart) {
    TestWorld world;
    auto& piece = world.Create("Piece");
    engine::Transform* t = piece.transform();
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::Move(t, {1, 0, 0}, 1.0f)->SetEase(Ease::Linear))
        ->Append(Tweens::Move(t, {1, 1, 0}, 1.0f)->SetEase(Ease::Linear))
        ->PrependInterval(1.0f)
        ->SetLoops(2, LoopType::Yoyo);
    Step(2.5f);
    EXPECT_EQ(t->position(), Vector3(1, 0.5f, 0));
    // 6 - 3.5 is 2.5, so the pose equals the one checked before the turn.
    Step(1.0f);  // 3.5: on the way back, in the second move
    EXPECT_EQ(t->position(), Vector3(1, 0.5f, 0));
    // 6 - 4.5 is 1.5, the middle of the first move, with the second move fully undone.
    Step(1.0f);  // 4.5: back in the first move
    EXPECT_EQ(t->position(), Vector3(0.5f, 0, 0));
    // This reaches 6.5, past the end of both loops, so the piece rests at its start.
    Step(2.0f);
    EXPECT_EQ(t->position(), Vector3(0, 0, 0));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tweens, KillingByHandleTargetIdOrAll) {
    TestWorld world;
    auto& a = world.Create("A");
    auto& b = world.Create("B");
    // Separate tallies show that killing one tween leaves the callbacks of the other alone.
    Counts ca, cb;
    auto ta = Tweens::Move(a.transform(), {1, 0, 0}, 1.0f)->OnComplete([&] { ++ca.complete; })->OnKill([&] {
        ++ca.kill;
    });
    auto tb = Tweens::Scale(b.transform(), 3.0f, 1.0f)
                  ->SetId("pulse")
                  ->OnComplete([&] { ++cb.complete; })
                  ->OnKill([&] { ++cb.kill; });
    Step(0.25f);

    EXPECT_EQ(Tweens::Kill(&a), 1);  // by the object that owns the tweened transform
    EXPECT_FALSE(ta->IsActive());
    EXPECT_EQ(ca.kill, 1);
    EXPECT_EQ(ca.complete, 0);
    // A plain kill leaves the value where it stood: it neither jumps to the end nor goes back to
    // the start.
    const Vector3 frozen = a.transform()->position();
    Step(0.5f);
    EXPECT_EQ(a.transform()->position(), frozen);
    ta->Kill();
    EXPECT_EQ(ca.kill, 1);  // a second kill does nothing

    // The result is the number of tweens killed, so an id that matches none gives 0.
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    EXPECT_EQ(Tweens::Kill("pulse", true), 1);  // completing: jumps to the end first
    EXPECT_EQ(b.transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(cb.complete, 1);
    // A completing kill raises both callbacks, unlike the plain kill above, which raised only the
    // kill.
    EXPECT_EQ(cb.kill, 1);

    int killedFromInside = 0;
    float value = 0.0f;
    // Declared before the tween is built because the update callback captures this variable by
    // reference and kills through it while the tween is still inside its own update.
    std::shared_ptr<sdk::Tween> self;
    self = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
               ->OnUpdate([&] {
                   if (value > 0.4f) self->Kill();
               })
               ->OnKill([&] { ++killedFromInside; })
               ->OnComplete([&] { ADD_FAILURE() << "a killed tween completed"; });
    // A five second tween that outlives the ten steps below, so exactly one is left for KillAll.
    // Its setter discards the value and so does not disturb the variable the first tween drives.
    Tweens::To([&] { return value; }, [](float) {}, 1.0f, 5.0f);
    for (int i = 0; i < 10; ++i) Step(0.1f);
    EXPECT_EQ(killedFromInside, 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    self.reset();
}

// Covers a lone tween and a nested one. A lost target counts as a kill and not as a completion.
TEST(Tweens, ATweenWhoseTargetIsDestroyedEndsByItself) {
    TestWorld world;
    auto& doomed = world.Create("Doomed");
    auto& other = world.Create("Other");
    Counts counts;
    auto tween = Tweens::Move(doomed.transform(), {5, 0, 0}, 1.0f)
                     ->OnComplete([&] { ++counts.complete; })
                     ->OnKill([&] { ++counts.kill; });
    auto sequence = Tweens::NewSequence();
    auto& inner = world.Create("Inner");
    // The inner move fills the first half second and the other move the second half.
    sequence->Append(Tweens::Move(inner.transform(), {1, 0, 0}, 0.5f))
        ->Append(Tweens::Move(other.transform(), {2, 0, 0}, 0.5f)->SetEase(Ease::Linear));
    // Ten frames are a sixth of a second, so both doomed objects go while their tweens are still
    // moving them.
    world.RunFrames(10);

    engine::Object::Destroy(&doomed);
    engine::Object::Destroy(&inner);
    world.RunFrames(2);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(counts.kill, 1);
    EXPECT_EQ(counts.complete, 0);
    // The sequence goes on with what is left of it.
    world.RunFrames(60);
    // 72 frames have passed by now, or 1.2 s, which is beyond the sequence's one second. The
    // second move therefore kept its place on the timeline and finished.
    EXPECT_EQ(other.transform()->position(), Vector3(2, 0, 0));
    EXPECT_FALSE(sequence->IsActive());
}

TEST(Tweens, ScaledAndUnscaledTime) {
    TestWorld world;
    auto& a = world.Create("Scaled");
    auto& b = world.Create("Unscaled");
    Tweens::Move(a.transform(), {1, 0, 0}, 0.5f);
    Tweens::Move(b.transform(), {1, 0, 0}, 0.5f)->SetUpdate(true);
    // Scaled time stands still for these 60 frames, while the unscaled tween has twice the time it
    // needs.
    engine::Time::timeScale = 0.0f;
    world.RunFrames(60);
    EXPECT_EQ(a.transform()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(b.transform()->position(), Vector3(1, 0, 0));
    engine::Time::timeScale = 0.5f;
    // 60 frames at half speed are 0.5 s of scaled time, just the length of the first tween. It
    // resumes from where it was held.
    world.RunFrames(60);
    EXPECT_EQ(a.transform()->position(), Vector3(1, 0, 0));
}

TEST(Tweens, ValueShapes) {
    TestWorld world;
    auto& wheel = world.Create("Wheel");
    // From 350 to 10 the short way is 20 degrees, so halfway is 360, which is the same as 0.
    // Interpolating the plain numbers would pass through 180 instead.
    wheel.transform()->SetEulerAngles({0, 350, 0});
    Tweens::Rotate(wheel.transform(), {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);  // the short way, through 0
    auto& spinner = world.Create("Spinner");
    // This mode keeps the full 720 degrees instead of reducing them to the same end pose, which
    // would not turn at all.
    Tweens::LocalRotate(spinner.transform(), {0, 0, 720}, 1.0f, sdk::RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear);
    auto& raised = world.Create("Raised");
    raised.transform()->SetLocalPosition({1, 1, 1});
    // A relative end is added to the start: (1, 1, 1) + (0, 2, 0) gives (1, 3, 1).
    Tweens::LocalMove(raised.transform(), {0, 2, 0}, 1.0f)->SetRelative();
    auto& popped = world.Create("Popped");
    Tweens::Scale(popped.transform(), 0.0f, 1.0f)->From();  // jumps to 0 at once, grows back to 1
    // Checked before a step is taken, because From swaps the ends and applies the given value
    // immediately.
    EXPECT_EQ(popped.transform()->localScale(), Vector3(0, 0, 0));

    float curveDriven = 0.0f;
    Tweens::To([&] { return curveDriven; }, [&](float v) { curveDriven = v; }, 10.0f, 1.0f)
        ->SetEase(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));

    Step(0.5f);
    const float yaw = wheel.transform()->eulerAngles().y;
    // Rounding can leave the angle a hair to either side of zero, and just below zero reads as
    // nearly 360.
    EXPECT_TRUE(yaw < 0.01f || yaw > 359.99f) << yaw;
    EXPECT_NEAR(spinner.transform()->localEulerAngles().z, 0.0f, 0.01f);  // a full turn in half the time
    // The curve runs symmetrically from (0, 0) to (1, 1), so its middle is 0.5 and the value is
    // half of 10.
    EXPECT_FLOAT_EQ(curveDriven, 5.0f);
    Step(0.25f);
    // Three quarters of 720 is 540, which reads as 180 after a full turn.
    EXPECT_NEAR(spinner.transform()->localEulerAngles().z, 180.0f, 0.01f);
    Step(0.25f);
    EXPECT_NEAR(wheel.transform()->eulerAngles().y, 10.0f, 0.01f);
    EXPECT_EQ(raised.transform()->localPosition(), Vector3(1, 3, 1));
    EXPECT_EQ(popped.transform()->localScale(), Vector3(1, 1, 1));
}

TEST(Tweens, ColoursAndAlphas) {
    TestWorld world;
    auto& panel = world.Create("Panel");
    auto* image = panel.AddComponent<engine::Image>();
    auto* group = panel.AddComponent<engine::CanvasGroup>();
    image->color = engine::Color(1, 1, 1, 1);
    Tweens::Color(image, engine::Color(0, 0, 1, 0.5f), 1.0f)->SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 1.0f)->SetEase(Ease::Linear);
    auto& title = world.Create("Title");
    // An Image starting with alpha 0, so that fading in can be told apart from a change of colour.
    auto* text = title.AddComponent<engine::Image>();
    text->color = engine::Color(1, 0, 0, 0);
    Tweens::Fade(text, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    // Each channel goes half its own way: red and green from 1 to 0, blue stays at 1, alpha from 1
    // to 0.5.
    EXPECT_EQ(image->color, engine::Color(0.5f, 0.5f, 1, 0.75f));
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(text->color, engine::Color(1, 0, 0, 0.5f));  // only the alpha moves
    Step(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST(Tweens, PauseRewindRestartAndKeptTweens) {
    TestWorld world;
    float value = 0.0f;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                     ->SetEase(Ease::Linear)
                     ->SetAutoKill(false);
    Step(0.5f);
    tween->Pause();
    // Time spent paused is not counted, so another half second after Play is what brings the value
    // to 1.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());  // kept: auto-kill is off
    // Rewinding writes the start value at once, without waiting for a step. This needs the tween
    // to be alive after completing, hence auto-kill off above.
    tween->Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);  // rewound tweens wait, paused
    // Unlike Rewind, Restart also plays, so the next quarter second shows.
    tween->Restart();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST(Tweens, CallsLaterAndCallbacksThatThrow) {
    TestWorld world;
    std::vector<std::string> calls;
    Tweens::DelayedCall(0.5f, [&] { calls.push_back("delayed"); });
    Tweens::NextFrame([&] { calls.push_back("next frame"); });
    // A direct step does not advance the frame, which is what the next-frame call waits for.
    Step(0.0f);  // still this frame: the next-frame call waits
    EXPECT_TRUE(calls.empty());
    world.Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"next frame"});
    // With the frame above this makes 31 frames, just over the delay of 0.5 s.
    world.RunFrames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"next frame", "delayed"}));

    float value = 0.0f;
    int updates = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)->OnUpdate([&] {
        ++updates;
        throw std::runtime_error("bad listener");
    });
    // Two steps reach 1.1 s, past the end, so the update callback throws once in mid-course and
    // once on the final step. Both throws are caught and logged, and the value still arrives at 1.
    Step(0.5f);
    Step(0.6f);
    EXPECT_EQ(updates, 2);  // the tween went on
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(TestWorld::Logged("bad listener"));

    // A setter that throws ends its tween.
    auto broken =
        Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter"); }, 1.0f, 1.0f);
    // One step is enough: the first write throws, and the tween is dropped without that exception
    // reaching the test.
    Step(0.1f);
    EXPECT_FALSE(broken->IsActive());
    // Factories given nothing hand back a dead tween that takes every call.
    auto none = Tweens::Move(nullptr, {1, 1, 1}, 1.0f)->SetEase(Ease::InBack)->SetLoops(3);
    none->Complete();
    EXPECT_FALSE(none->IsActive());
}

// The tween is built on request and scales the component's own object, so it must not outlive that
// object even though it loops without end.
TEST(Tweens, AnimationComponentPlaysOnRequestAndDiesWithItsObject) {
    TestWorld world;
    auto& button = world.Create("LevelButton");
    auto* highlight = button.AddComponent<sdk::TweenAnimation>();
    highlight->kind = sdk::TweenAnimation::Kind::Scale;
    highlight->endValue = {1.2f, 1.2f, 1.2f};
    highlight->duration = 0.5f;
    highlight->ease = Ease::Linear;
    highlight->loops = -1;
    highlight->loopType = LoopType::Yoyo;
    highlight->autoPlay = false;
    world.RunFrames(10);
    EXPECT_EQ(button.transform()->localScale(), Vector3(1, 1, 1));
    // With autoPlay off no tween exists yet, rather than one waiting in a paused state.
    EXPECT_EQ(highlight->tween(), nullptr);

    // Play is reached by its name as a string, and the result tells whether the call went through.
    EXPECT_TRUE(highlight->CallByName("Play"));
    world.RunFrames(15);  // a quarter second: half way up
    EXPECT_NEAR(button.transform()->localScale().x, 1.1f, 1e-4f);
    // 45 frames are 0.75 s. The second loop of 0.5 s is half done and runs backward, so the scale
    // is again midway between 1 and 1.2.
    world.RunFrames(30);  // and half way down again
    EXPECT_NEAR(button.transform()->localScale().x, 1.1f, 1e-4f);
    // The handle is taken before the object goes, since afterwards the component can no longer be
    // asked for it.
    auto tween = highlight->tween();
    ASSERT_TRUE(tween);
    engine::Object::Destroy(&button);
    world.Frame();
    EXPECT_FALSE(tween->IsActive());
    world.RunFrames(5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
