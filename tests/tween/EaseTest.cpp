#include <gtest/gtest.h>

#include <cmath>

#include "sdk/tween/Ease.h"

using sdk::Ease;
using sdk::EaseValue;

namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        const char* name = sdk::EaseName(ease);
        EXPECT_FLOAT_EQ(EaseValue(ease, 0.0f), 0.0f) << name;
        EXPECT_FLOAT_EQ(EaseValue(ease, 1.0f), 1.0f) << name;
        EXPECT_FLOAT_EQ(EaseValue(ease, -3.0f), 0.0f) << name;
        EXPECT_FLOAT_EQ(EaseValue(ease, 7.0f), 1.0f) << name;
        EXPECT_FLOAT_EQ(EaseValue(ease, std::nanf("")), 0.0f) << name;
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(sdk::ParseEase(name, parsed)) << name;
        EXPECT_EQ(parsed, ease);
        // Near the ends every curve is continuous with its end values.
        EXPECT_NEAR(EaseValue(ease, 1e-6f), 0.0f, 2e-3f) << name;
        EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-6f), 1.0f, 2e-3f) << name;
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        // Back eases overshoot: InBack dips below 0 before it rises, OutBack passes 1 before it settles.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        // Elastic with period 0.3: at one half the wave is 1/32 of its amplitude past the end.
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // the first landing
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << sdk::EaseName(c.ease) << " at " << c.t;
}

TEST(Ease, InAndOutMirrorEachOther) {
    const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
                             {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
                             {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
                             {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
                             {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
    for (const auto& pair : pairs)
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(EaseValue(pair[0], t), 1.0f - EaseValue(pair[1], 1.0f - t), 1e-5f)
                << sdk::EaseName(pair[0]) << " at " << t;
    EXPECT_FALSE([] {
        Ease e = Ease::OutQuad;
        return sdk::ParseEase("Wobbly", e);
    }());
}

}  // namespace
