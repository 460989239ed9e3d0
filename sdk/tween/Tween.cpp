/*
 * Runs the clock of a tween: delay, loops, direction, callbacks and ending. Advance, Complete,
 * Rewind and an owning sequence all move it through GotoTime, where time_ counts from the start of
 * the delay. Locate splits the time after the delay into a loop and a place in it, Playhead turns
 * that round for yoyo loops, and Apply shows the result. The flags started_, complete_, killed_
 * and nested_ decide which calls still have an effect. Any callback may kill the tween, so killed_
 * is checked again after callbacks before work goes on.
 */
#include "sdk/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace sdk {

namespace {
// A tween far shorter than a frame may pass many loops in one step; only the last few are shown one by one
// (their ends and callbacks), the rest are skipped, so an endless zero-length loop cannot stall a frame.
constexpr long long kMaxLoopsShownPerStep = 8;
}  // namespace

Tween::Tween() : ease_(Ease::Linear) {}

Tween::Ptr Tween::SetEase(Ease ease) {
    ease_ = ease;
    // EaseAt prefers a curve when there is one, so a leftover curve would hide the named ease.
    curve_.reset();
    return shared_from_this();
}

Tween::Ptr Tween::SetEase(const engine::AnimationCurve& curve) {
    curve_ = curve;
    return shared_from_this();
}

Tween::Ptr Tween::SetDelay(float seconds) {
    if (TimingLocked()) return shared_from_this();
    delay_ = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return shared_from_this();
}

Tween::Ptr Tween::SetLoops(int loops, LoopType loopType) {
    if (TimingLocked()) return shared_from_this();
    // Any negative count means endless and is stored as -1; 0 becomes 1, so a tween plays at least
    // once.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = loopType;
    return shared_from_this();
}

bool Tween::TimingLocked() const {
    if (nested_) {
        // The sequence laid its timeline out from this tween's length when it was added.
        engine::Debug::LogWarning(
            "Tween: the delay and loops of a tween in a sequence are fixed once it is added");
        return true;
    }
    // After the start the timing is fixed too, but the call is ignored without a warning.
    return started_;
}

Tween::Ptr Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return shared_from_this();
}

Tween::Ptr Tween::SetId(std::string id) {
    id_ = std::move(id);
    return shared_from_this();
}

Tween::Ptr Tween::SetTarget(engine::Object* target) {
    hasTarget_ = target != nullptr;
    target_ = target;
    targetKey_ = target;
    // Keeping the component's game object as well lets IsTargeting match a search by either of
    // them.
    const auto* component = dynamic_cast<const engine::Component*>(target);
    targetOwner_ = component ? component->gameObject() : nullptr;
    return shared_from_this();
}

Tween::Ptr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

Tween::Ptr Tween::SetRelative(bool) {
    return shared_from_this();
}

Tween::Ptr Tween::From() {
    return shared_from_this();
}

Tween::Ptr Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

Tween::Ptr Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

Tween::Ptr Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return shared_from_this();
}

Tween::Ptr Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

Tween::Ptr Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

// ---------------------------------------------------------------- control

void Tween::Kill(bool complete) {
    if (killed_) return;
    // Completing runs callbacks and may already kill the tween through auto-kill, hence the second
    // check.
    if (complete) Complete();
    if (!killed_) KillNow();
}

void Tween::KillNow() {
    if (killed_) return;
    // Set before the callbacks, so a Kill from inside OnKill returns at once and OnKill runs only
    // once.
    killed_ = true;
    Killed();
    Fire(onKill_, "OnKill");
}

void Tween::Complete() {
    if (killed_ || complete_ || nested_) return;
    const auto self = shared_from_this();
    if (loops_ < 0) {
        // An endless tween ends with the loop it is in, as if that were its last.
        const Place place = Locate(std::max(0.0, time_ - delay_));
        // At 5 s into endless 2 s loops, Locate gives loop 2, counted from 0, so loops_ becomes 3
        // and the tween ends at 6 s. The new count stays, so a later Restart plays three loops.
        loops_ = static_cast<int>(std::min<long long>(place.loop + 1, std::numeric_limits<int>::max()));
    }
    GotoTime(FullDuration());
}

void Tween::Pause() {
    if (!nested_) playing_ = false;
}

void Tween::Play() {
    if (!nested_) playing_ = true;
}

void Tween::TogglePause() {
    if (!nested_) playing_ = !playing_;
}

// Goes back to the start value and stops there. started_ stays set, so Startup and OnStart do not
// run again on a replay. A tween still waiting in its delay has shown nothing, and only its clock
// is reset.
void Tween::Rewind() {
    if (killed_ || nested_) return;
    playing_ = false;
    if (started_) GotoTime(0.0);
    time_ = 0.0;
    complete_ = false;
}

void Tween::Restart() {
    if (killed_ || nested_) return;
    Rewind();
    playing_ = true;
}

// ---------------------------------------------------------------- queries

float Tween::Elapsed(bool includeLoops) const {
    const double position = std::max(0.0, time_ - delay_);
    return static_cast<float>(includeLoops ? position : Locate(position).local);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(duration_);
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(duration_ * loops_);
}

int Tween::CompletedLoops() const {
    if (!started_) return 0;
    const double position = std::max(0.0, time_ - delay_);
    // At the end Locate still names the last loop: 3 loops of 2 s at 6 s give loop 2. A complete
    // tween therefore reports loops_ itself.
    if (complete_) return loops_ < 0 ? static_cast<int>(Locate(position).loop) : loops_;
    return static_cast<int>(std::min<long long>(Locate(position).loop, std::numeric_limits<int>::max()));
}

bool Tween::IsTargeting(const engine::Object* object) const {
    // A dead target's address may already belong to a new object: only a live binding matches.
    return object != nullptr && target_ && (targetKey_ == object || targetOwner_ == object);
}

float Tween::EaseAt(float fraction) const {
    if (curve_) return curve_->Evaluate(std::clamp(fraction, 0.0f, 1.0f));
    return EaseValue(ease_, fraction);
}

// ---------------------------------------------------------------- time

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per loop: a 0.5 s delay with 3 loops of 2 s makes 6.5 s.
    return delay_ + duration_ * loops_;
}

// Takes seconds after the delay. With 2 s loops, 5 gives loop 2 at 1 s, and 4 already belongs to
// loop 2 at 0 s. The very end is the exception: it stays in the last loop at its full length, so
// the end value is shown.
Tween::Place Tween::Locate(double position) const {
    const long long lastLoop = loops_ < 0 ? std::numeric_limits<long long>::max() : loops_ - 1;
    if (duration_ <= 0.0) return {loops_ < 0 ? 0 : lastLoop, 0.0};
    const double loops = std::floor(position / duration_);
    if (loops > static_cast<double>(lastLoop)) return {lastLoop, duration_};
    const auto loop = static_cast<long long>(loops);
    return {loop, std::clamp(position - static_cast<double>(loop) * duration_, 0.0, duration_)};
}

double Tween::Playhead(long long loop, double local) const {
    if (duration_ <= 0.0) return 0.0;
    // Odd yoyo loops run backwards: in a 2 s loop 1, local 0.5 reads as 1.5.
    return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? duration_ - local : local;
}

void Tween::Advance(double deltaTime) {
    if (killed_ || !playing_ || complete_ || nested_) return;
    GotoTime(time_ + deltaTime);
}

void Tween::GotoTime(double time) {
    if (killed_) return;
    // A callback may drop the last outside reference (a kill of everything, a reset): stay alive to the end.
    const auto self = shared_from_this();
    // A destroyed target ends the tween with OnKill but without OnComplete, before anything is
    // applied to it.
    if (TargetLost()) {
        KillNow();
        return;
    }
    // A zero-length loop repeated forever would never end: it plays once.
    if (duration_ <= 0.0 && loops_ < 0) loops_ = 1;

    const double full = FullDuration();
    // Clamping would let a NaN through, so it is replaced first. For an endless tween the upper
    // limit is infinity.
    time = std::clamp(std::isnan(time) ? 0.0 : time, 0.0, full);
    const double previous = time_;
    time_ = time;

    if (time < delay_) {
        // Back inside the delay (a rewind or a sequence playing backwards): show the start again.
        if (started_ && previous > time) Apply(0, Playhead(0, 0.0));
        complete_ = false;
        return;
    }

    double previousPosition = std::max(0.0, previous - delay_);
    if (!started_) {
        // Set before Startup and OnStart, so a callback that moves the tween again does not start
        // it twice. Both wait until the delay is over.
        started_ = true;
        previousPosition = 0.0;
        Startup();
        Fire(onStart_, "OnStart");
        // KillNow does nothing if the callback has already killed the tween; if only the target
        // went, it ends the tween here.
        if (killed_ || TargetLost()) return KillNow();
    }

    const double position = time - delay_;
    const Place now = Locate(position);
    const Place before = Locate(previousPosition);
    // A step can cross loop ends. Going from 1.5 to 4.5 s with 2 s loops finishes loops 0 and 1,
    // each with its OnStepComplete, and then shows loop 2 at 0.5 s.
    if (now.loop > before.loop) {
        long long loop = before.loop;
        // A step from loop 0 to loop 100 shows the ends of loops 92 to 99 only.
        if (now.loop - loop > kMaxLoopsShownPerStep) loop = now.loop - kMaxLoopsShownPerStep;
        for (; loop < now.loop; ++loop) {
            // An odd yoyo loop ends back at the start value, the others at the full length.
            Apply(loop, loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 0.0 : duration_);
            Fire(onStepComplete_, "OnStepComplete");
            if (killed_ || TargetLost()) return KillNow();
            // Restart and incremental loops begin from their start: a sequence plays its first steps again.
            if (loopType_ != LoopType::Yoyo) Apply(loop + 1, 0.0);
        }
    }
    Apply(now.loop, Playhead(now.loop, now.local));
    Fire(onUpdate_, "OnUpdate");
    if (killed_) return;

    const bool atEnd = loops_ >= 0 && time >= full;
    if (!atEnd) {
        // Moving back from the end allows OnComplete to be raised again.
        complete_ = false;
        return;
    }
    // Staying at the end does not finish the tween twice.
    if (complete_) return;
    complete_ = true;
    // Locate keeps the end inside the last loop, so the loop above never reports that one. Of
    // three loops, two are reported there and the third here.
    Fire(onStepComplete_, "OnStepComplete");
    if (killed_) return;
    Fire(onComplete_, "OnComplete");
    // A nested tween stays alive, because its sequence may still play it backwards or loop it.
    if (!nested_ && autoKill_) KillNow();
}

// Exceptions are logged and go no further, so a failing callback does not stop the tween or the
// sequence driving it.
void Tween::Fire(const Callback& callback, const char* what) {
    if (!callback) return;
    const Callback call = callback;  // the callback may replace itself
    try {
        call();
    } catch (const std::exception& e) {
        engine::Debug::LogException(std::string("Exception in tween ") + what + ": " + e.what());
    } catch (...) {
        engine::Debug::LogException(std::string("Exception in tween ") + what + ": unknown exception");
    }
}

}  // namespace sdk
