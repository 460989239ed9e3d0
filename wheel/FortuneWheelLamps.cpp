// The prize wheel's rim lamps (the idle blink, the running light and the chase while it turns) and the
// peg ticks.
#include "wheel/FortuneWheel.h"

#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "wheel/DotLight.h"
#include "wheel/FortuneWheelConfig.h"

namespace Kavrel {

namespace {

constexpr float kBlinkInterval = 0.2f;
constexpr int kMinBlinks = 10;
constexpr int kMaxBlinks = 30;  // excluded
constexpr float kRunningLightOn = 0.05f;
constexpr float kChasePause = 0.05f;
constexpr float kChaseOn = 0.1f;
// All starts are even, so the three chases light the same pairs of lamps, 0 and 1, 2 and 3, and so
// on.
constexpr int kChaseStarts[] = {0, 10, 20};

}  // namespace

void FortuneWheel::AnimateWheel(bool playAnim) {
    // This also ends a rotation, a stop pause, an opening panel and running counts. Callers must
    // start their own routines after this call, not before it.
    StopAllCoroutines();
    // The count that would have cleared the target was just stopped.
    panelCountTarget_.reset();
    for (int i = 0; i < static_cast<int>(lightObjs.size()); ++i) SetLamp(i, false);
    if (playAnim) {
        StartCoroutine(PlayAnimationWhenStationary(dots[0], dots[1]));
        return;
    }
    for (int start : kChaseStarts) StartCoroutine(LightAnimDuringSpinning(start));
}

void FortuneWheel::SetLamp(int index, bool lit) const {
    if (index < 0 || index >= static_cast<int>(lightObjs.size())) return;
    if (engine::SpriteRenderer* sprite = lightObjs[index]->spRend) sprite->sprite = dots[lit ? 1 : 0];
}

engine::Routine FortuneWheel::PlayAnimationWhenStationary(std::shared_ptr<engine::Sprite> sp1,
                                                          std::shared_ptr<engine::Sprite> sp2) {
    co_await engine::WaitForSeconds(kBlinkInterval);
    ++count;
    // Even lamps take the first sprite and odd ones the second. The next step passes the two in
    // swapped order, which makes the blink.
    for (int i = 0; i < static_cast<int>(lightObjs.size()); ++i)
        if (engine::SpriteRenderer* sprite = lightObjs[i]->spRend) sprite->sprite = i % 2 == 0 ? sp1 : sp2;
    // The limit is drawn anew at each step, from 10 to 29. Up to a count of 9 the blink always
    // goes on; at 29 it always gives way to the running light.
    if (count < engine::Random::Range(kMinBlinks, kMaxBlinks))
        StartCoroutine(PlayAnimationWhenStationary(sp2, sp1));
    else
        StartCoroutine(SymetricLightMovement(0));
}

engine::Routine FortuneWheel::SymetricLightMovement(int index) {
    // Past the last lamp the blink starts over. Without lamps this happens at index 0, and the
    // blink's own wait keeps the two from looping without a pause.
    if (index >= static_cast<int>(lightObjs.size())) {
        count = 0;
        StartCoroutine(PlayAnimationWhenStationary(dots[0], dots[1]));
        co_return;
    }
    SetLamp(index, true);
    co_await engine::WaitForSeconds(kRunningLightOn);
    SetLamp(index, false);
    co_await engine::NextFrame{};
    StartCoroutine(SymetricLightMovement(index + 1));
}

engine::Routine FortuneWheel::LightAnimDuringSpinning(int index) {
    // The wait comes before the test, so a restart with too few lamps still takes time.
    co_await engine::WaitForSeconds(kChasePause);
    // A pair needs a lamp at index + 1. With 30 lamps the last pair is 28 and 29, and index 30
    // goes back to 0. The cast to int keeps the limit at -1 for an empty list.
    if (index < static_cast<int>(lightObjs.size()) - 1) {
        SetLamp(index, true);
        SetLamp(index + 1, true);
        co_await engine::WaitForSeconds(kChaseOn);
        SetLamp(index, false);
        SetLamp(index + 1, false);
        StartCoroutine(LightAnimDuringSpinning(index + 2));
    } else {
        StartCoroutine(LightAnimDuringSpinning(0));
    }
}

void FortuneWheel::PlayHitClip() {
    const FortuneWheelConfig* config = FortuneWheelConfig::Instance();
    for (engine::AudioSource* source : audSource) {
        // Skipping busy players lets a tick ring out instead of being cut by the next one.
        if (source->isPlaying()) continue;
        source->clip = config ? config->tingSound : nullptr;
        source->Play();
        return;
    }
}

void FortuneWheel::HitStart(engine::SpriteRenderer*) {
    PlayHitClip();
}

}  // namespace Kavrel
