// The rim lamps' idle blink, running light and spinning chase, and the five tick players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/wheel/WheelFixture.h"
#include "wheel/DotLight.h"
#include "wheel/FortuneWheel.h"
#include "wheel/FortuneWheelConfig.h"

namespace wheel_tests {
namespace {

std::set<int> Lit(const WheelFixture& f) {
    std::set<int> lit;
    const auto& lamps = f.wheel->lightObjs;
    for (int i = 0; i < static_cast<int>(lamps.size()); ++i)
        if (lamps[i]->spRend->sprite == f.wheel->dots[1]) lit.insert(i);
    return lit;
}

// The lit sets seen frame by frame while `seconds` pass, each one once, in order.
std::vector<std::set<int>> LitSequence(WheelFixture& f, float seconds) {
    std::vector<std::set<int>> seen;
    const float frame = engine::Engine::Get().frameTime;
    for (float t = 0.0f; t < seconds; t += frame) {
        f.world.Frame();
        const std::set<int> lit = Lit(f);
        if (seen.empty() || seen.back() != lit) seen.push_back(lit);
    }
    return seen;
}

TEST(WheelLamps, CreationSwitchesOffTheFirstThreeAndTheLastLampAndTurnsEach) {
    WheelFixture f;
    f.Open();
    const auto& lamps = f.wheel->lightObjs;
    ASSERT_EQ(lamps.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(lamps[i]->gameObject()->activeSelf(), i > 2 && i < 29) << i;
        EXPECT_NEAR(std::fmod(lamps[i]->transform()->localEulerAngles().z + 720.0f, 360.0f),
                    std::fmod(720.0f - 12.0f * static_cast<float>(i), 360.0f), 0.01f)
            << i;
    }
}

// Idle: the even and odd halves swap every 0.2 s; after 10 to 29 blinks one light runs once round the rim,
// switched-off lamps included, and the blink starts over with its count at 0.
TEST(WheelLamps, TheIdleBlinkAlternatesAndARunningLightVisitsEveryLamp) {
    WheelFixture f;
    f.Open();
    std::set<int> odd, even;
    for (int i = 0; i < 30; ++i) (i % 2 ? odd : even).insert(i);
    f.world.RunSeconds(0.12f);  // the first blink comes 0.2 s after creation
    EXPECT_EQ(Lit(f), odd);
    f.world.RunSeconds(0.2f);
    EXPECT_EQ(Lit(f), even);

    // The running light lights each lamp in turn and leaves it unlit, whatever the blink had left on.
    std::vector<int> unlitInTurn;
    std::set<int> before = Lit(f);
    bool running = false;
    ASSERT_TRUE(f.RunUntil(
        [&] {
            const std::set<int> lit = Lit(f);
            if (lit != odd && lit != even) running = true;
            if (running)
                for (int i : before)
                    if (!lit.count(i)) unlitInTurn.push_back(i);
            before = lit;
            return running && f.wheel->count == 0;
        },
        10.0f));
    EXPECT_TRUE(Lit(f).empty());
    // Every lamp goes out once, as the light passes it, in index order.
    std::vector<int> expected = unlitInTurn;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(unlitInTurn, expected);
    EXPECT_GE(unlitInTurn.size(), 30u) << "each lamp is lit by the light and left unlit";
    f.world.RunSeconds(0.21f);
    EXPECT_EQ(f.wheel->count, 1) << "the blink starts over";
}

TEST(WheelLamps, ThreeChasersMovePairsRoundTheRim) {
    struct Case {
        int lamps;
        std::set<int> first;  // lit 0.05 s into the spin
    };
    for (const Case& c : {Case{30, {0, 1, 10, 11, 20, 21}}, Case{21, {0, 1, 10, 11}}, Case{11, {0, 1}}}) {
        SCOPED_TRACE(std::to_string(c.lamps) + " lamps");
        WheelFixture f(c.lamps);
        f.Open();
        f.wheel->AnimateWheel(false);
        EXPECT_TRUE(Lit(f).empty());
        const auto seen = LitSequence(f, 3.0f);
        ASSERT_GE(seen.size(), 3u);
        EXPECT_EQ(seen[1], c.first);
        if (c.lamps != 30) continue;
        // The chaser from 0 lights (0,1), (2,3) ... (28,29), then pauses once with nothing lit and starts
        // over.
        std::vector<int> pairsOfFirst;
        for (const auto& lit : seen)
            if (!lit.empty() && *lit.begin() % 2 == 0 && lit.size() == 6)
                pairsOfFirst.push_back(*lit.begin());
        ASSERT_GE(pairsOfFirst.size(), 5u);
        EXPECT_EQ(pairsOfFirst[0], 0);
        EXPECT_EQ(pairsOfFirst[1], 2);
        EXPECT_EQ(pairsOfFirst[4], 8);
    }
}

TEST(WheelTicks, SixTicksAtOnceSoundFive) {
    WheelFixture f;
    f.Open();
    engine::AudioSource::ClearHistory();
    for (int i = 0; i < 6; ++i) f.wheel->PlayHitClip();
    EXPECT_EQ(engine::AudioSource::History().size(), 5u);
    int playing = 0;
    for (const engine::AudioSource* source : f.wheel->audSource) playing += source->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 5);
    f.world.RunSeconds(0.2f);
    f.wheel->HitStart(nullptr);
    EXPECT_EQ(engine::AudioSource::History().size(), 6u) << "a free player again once a tick ended";
}

}  // namespace
}  // namespace wheel_tests
