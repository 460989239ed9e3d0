/*
 * Keeps a traffic light alive while idle: a coroutine greys a light now and then, Update sways the
 * post on a timer, and a tap turns it. Tap and sway share that timer, so a tap also reschedules
 * the next sway.
 */
#include "parkingjam/TrafficLight.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace parkingjam {

namespace {
constexpr float kBlinkPeriod = 5.0f;
constexpr float kSwayPeriod = 10.0f;
constexpr float kTapGap = 2.0f;

void Trigger(engine::Animator* animator, const char* name) {
    if (engine::IsAlive(animator)) animator->SetTrigger(name);
}
}  // namespace

void TrafficLight::OnEnable() {
    nextSway_ = engine::Time::time + kSwayPeriod;
    StartCoroutine(Blink());
}

engine::Routine TrafficLight::Blink() {
    while (true) {
        co_await engine::WaitForSeconds(kBlinkPeriod);
        if (engine::Random::value() >= 0.5f) continue;
        const Light* light = &bottom;
        // The second test draws a new number, so the odds are about 34% top, 44% middle (0.66 *
        // 0.67) and 22% bottom.
        if (engine::Random::value() > 0.66f)
            light = &top;
        else if (engine::Random::value() > 0.33f)
            light = &middle;
        if (!engine::IsAlive(light->coloured) || !engine::IsAlive(light->grey)) continue;
        light->coloured->SetActive(false);
        light->grey->SetActive(true);
        co_await engine::WaitForSeconds(1.0f);
        if (engine::IsAlive(light->coloured)) light->coloured->SetActive(true);
        if (engine::IsAlive(light->grey)) light->grey->SetActive(false);
    }
}

void TrafficLight::Update() {
    if (engine::Time::time < nextSway_) return;
    // The timer restarts before the draw, so a lost draw waits a full period again.
    nextSway_ = engine::Time::time + kSwayPeriod;
    if (engine::Random::value() < 0.5f) Trigger(animator, "Slight Rotation Trigger");
}

void TrafficLight::Tap() {
    const float now = engine::Time::time;
    // A negative lastTap_ means no tap yet, which lets the first one through at any time.
    if (lastTap_ >= 0.0f && now - lastTap_ < kTapGap) return;
    lastTap_ = now;
    nextSway_ = now + kTapGap;
    Trigger(animator, "Tap Rotation Trigger");
}

}  // namespace parkingjam
