#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutside) {
    // Flat at both ends: the classic smooth step, 3s^2 - 2s^3.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 10.0f * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_FLOAT_EQ(ease.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(2.0f), 10.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(-5.0f), 0.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(50.0f), 10.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(std::numeric_limits<float>::quiet_NaN()), 0.0f);

    const AnimationCurve line = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    for (float t : {1.0f, 1.5f, 2.0f, 2.75f, 3.0f})
        EXPECT_NEAR(line.Evaluate(t), 2.0f + 2.0f * (t - 1.0f), 1e-5f);

    // Tangents shape the segment: leaving at slope 4 over a unit segment that ends flat at 1 overshoots.
    const AnimationCurve overshoot({Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)});
    // h00*0 + h10*4 + h01*1 at s = 0.5: 0.125*4 + 0.5.
    EXPECT_FLOAT_EQ(overshoot.Evaluate(0.5f), 1.0f);
    EXPECT_GT(overshoot.Evaluate(0.7f), 1.0f);

    // A three-key curve passes through every key and uses each segment's own keys.
    const AnimationCurve hill({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 0)});
    EXPECT_FLOAT_EQ(hill.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(hill.Evaluate(0.5f), hill.Evaluate(1.5f));

    // An infinite tangent makes a step: the earlier value holds to the next key.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(4, 7)}).Evaluate(0.0f), 7.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3.5f).Evaluate(0.4f), 3.5f);
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0), Keyframe(2, 99)});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve[1].value, 20.0f);  // of two keys at one time the first given is kept
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 11), -1);
    EXPECT_EQ(curve.AddKey(-1, 5), 0);
    EXPECT_EQ(curve.length(), 4);
    EXPECT_FLOAT_EQ(curve.keys()[2].value, 10.0f);

    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 3);
    EXPECT_FLOAT_EQ(curve.keys().back().value, 30.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(1, 0)), -1);  // time taken: unchanged
    EXPECT_FLOAT_EQ(curve[0].time, 0.0f);
    EXPECT_EQ(curve.MoveKey(9, Keyframe(5, 0)), -1);

    curve.RemoveKey(-1);
    curve.RemoveKey(4);
    EXPECT_EQ(curve.length(), 4);
    curve.RemoveKey(0);
    EXPECT_FLOAT_EQ(curve[0].time, 1.0f);
    EXPECT_FLOAT_EQ(curve[17].value, 0.0f);  // a bad index reads a default key
}

}  // namespace
