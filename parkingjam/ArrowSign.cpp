/*
 * OnEnable starts an endless coroutine that flicks a lower arrow at random, while Tap
 * independently fires the top-arrow triggers in turn, keeping its place in step_.
 */
#include "parkingjam/ArrowSign.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace parkingjam {

namespace {
constexpr float kIdlePeriod = 30.0f;
const char* const kTopArrows[] = {"Top Arrow First Trigger", "Top Arrow Second Trigger",
                                  "Top Arrow Third Trigger", "Top Arrow Fourth Trigger"};
}  // namespace

void ArrowSign::OnEnable() {
    StartCoroutine(Idle());
}

engine::Routine ArrowSign::Idle() {
    while (true) {
        co_await engine::WaitForSeconds(kIdlePeriod);
        // Half of the periods pass without a flick, and a second draw picks the arrow, so each
        // lower arrow moves about once in 120 s on average.
        if (engine::Random::value() >= 0.5f || !engine::IsAlive(animator)) continue;
        animator->SetTrigger(engine::Random::value() < 0.5f ? "Bottom Arrow Trigger"
                                                            : "Middle Arrow Trigger");
    }
}

void ArrowSign::Tap() {
    // The first and the fourth arrow need 2 s since the last counted tap, the two between 1 s.
    const float gap = step_ == 0 || step_ == 3 ? 2.0f : 1.0f;
    const float now = engine::Time::time;
    // The negative start value lets the first tap through. A refused tap does not restart the gap:
    // with step_ at 1 and a tap counted at 10 s, one at 10.5 s is dropped and one at 11 s counts.
    if (lastTap_ >= 0.0f && now - lastTap_ < gap) return;
    lastTap_ = now;
    if (engine::IsAlive(animator)) animator->SetTrigger(kTopArrows[step_]);
    step_ = (step_ + 1) % 4;
}

}  // namespace parkingjam
