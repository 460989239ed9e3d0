/*
 * Keeps a list of signals sorted by time and moves one clock along it, firing each signal as the
 * clock reaches it. Enabling registers the director with a shared driver that calls Advance in the
 * input phase; Advance works out the new time and leaves the firing to FireDue. Stop, SetTime, a
 * fresh Play and a loop wrap move the clock by a jump, and each changes cycle_ and rearms the
 * fired flags. A signal may therefore stop, restart or destroy its own director, since FireDue
 * checks for this after every call.
 */
#include "engine/animation/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/animation/FrameDriven.h"

namespace engine {

namespace {

// Directors run game code through their signals, so they move in the input phase: after every Start of
// the frame and before Update, as a timeline is evaluated with the frame's animation.
FrameDriven<PlayableDirector>& Directors() {
    // Allocated once and not freed, so a director destroyed during program exit can still reach it
    // from its destructor.
    static auto* directors = new FrameDriven<PlayableDirector>(
        &Engine::inputPhase, &PlayableDirector::Advance, "PlayableDirector");
    return *directors;
}

const bool kResetRegistered = Statics::Register([] { Directors().Clear(); });

}  // namespace

PlayableDirector::~PlayableDirector() {
    Directors().Remove(this);
}

void PlayableDirector::OnComponentEnable() {
    Directors().Add(this);
    if (playOnAwake) Play();
}

void PlayableDirector::OnComponentDisable() {
    Stop();
    Directors().Remove(this);
}

void PlayableDirector::OnComponentDestroy() {
    Directors().Remove(this);
}

// A signal added behind the clock of a running director is marked as fired: with time at 3, one
// placed at 2 waits for the next pass, while one at exactly 3 still fires.
void PlayableDirector::Insert(Signal signal) {
    if (!std::isfinite(signal.time)) signal.time = 0.0;
    signal.fired = running_ && signal.time < time_;
    // upper_bound puts a signal after those of equal time, so they fire in the order they were
    // added. FireDue relies on this sorting to end at the first later signal.
    auto at = std::upper_bound(signals_.begin(), signals_.end(), signal.time,
                               [](double t, const Signal& s) { return t < s.time; });
    signals_.insert(at, std::move(signal));
}

void PlayableDirector::AddSignal(double time, MonoBehaviour* target, const std::string& method,
                                 const Arg& arg) {
    Signal signal;
    signal.time = time;
    signal.target = target;
    signal.method = method;
    signal.arg = arg;
    Insert(std::move(signal));
}

void PlayableDirector::AddSignal(double time, GameObject* receiver, const std::string& method,
                                 const Arg& arg) {
    Signal signal;
    signal.time = time;
    signal.receiver = receiver;
    signal.method = method;
    signal.arg = arg;
    Insert(std::move(signal));
}

void PlayableDirector::AddSignal(double time, std::function<void()> action) {
    Signal signal;
    signal.time = time;
    signal.action = std::move(action);
    Insert(std::move(signal));
}

void PlayableDirector::Rearm(double from) {
    // Strictly less, so a signal sitting exactly at the starting time fires.
    for (Signal& signal : signals_) signal.fired = signal.time < from;
}

void PlayableDirector::Play() {
    if (!isActiveAndEnabled()) return;
    if (running_ && state_ == PlayState::Playing) return;
    // Going on from a pause keeps the time, the fired flags and cycle_, so signals already passed
    // stay silent.
    if (running_) {
        state_ = PlayState::Playing;
        played.Invoke(this);
        return;
    }
    running_ = true;
    state_ = PlayState::Playing;
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds are reversed.
    time_ = std::clamp(std::isfinite(initialTime) ? initialTime : 0.0, 0.0, std::max(0.0, duration));
    ++cycle_;
    Rearm(time_);
    playFrame_ = Time::frameCount;
    Directors().Add(this);
    played.Invoke(this);
}

void PlayableDirector::Pause() {
    if (!running_ || state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Invoke(this);
}

void PlayableDirector::Resume() {
    if (running_ && state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::Stop() {
    const bool wasRunning = running_;
    running_ = false;
    state_ = PlayState::Paused;
    time_ = std::clamp(std::isfinite(initialTime) ? initialTime : 0.0, 0.0, std::max(0.0, duration));
    ++cycle_;
    Rearm(time_);
    // Raised last, so a listener sees the director already rewound and can call Play from the
    // handler.
    if (wasRunning) stopped.Invoke(this);
}

void PlayableDirector::Evaluate() {
    FireDue(time_);
}

void PlayableDirector::SetTime(double seconds) {
    const double t = std::isfinite(seconds) ? seconds : 0.0;
    time_ = std::clamp(t, 0.0, std::max(0.0, duration));
    // Signals jumped over do not fire: going from 1 to 5 marks one at 3 as passed, and one at 5
    // stays due.
    ++cycle_;
    Rearm(time_);
}

bool PlayableDirector::FireDue(double upTo) {
    // The weak reference and the remembered cycle tell, after each call, whether the director
    // still exists and whether its time has jumped.
    const Ref<PlayableDirector> self(this);
    const unsigned long long cycle = cycle_;
    Engine& engine = Engine::Get();
    for (std::size_t i = 0; i < signals_.size(); ++i) {
        if (signals_[i].time > upTo) break;
        if (signals_[i].fired) continue;
        // Marked before the call, so a signal that calls Evaluate does not fire itself again. One
        // whose target is gone still counts as fired.
        signals_[i].fired = true;
        ++firedCount_;
        // The call may add or clear signals, stop this director or destroy it: work on a copy.
        const Signal signal = signals_[i];
        if (signal.action) {
            engine.Guard(this, "signal", signal.action);
        } else if (MonoBehaviour* target = signal.target.get()) {
            engine.Guard(target, signal.method.c_str(),
                         [&] { target->CallByName(signal.method, signal.arg); });
        } else if (GameObject* receiver = signal.receiver.get()) {
            engine.Guard(this, signal.method.c_str(),
                         [&] { receiver->SendMessage(signal.method, signal.arg); });
        }
        // self is tested first, because cycle_ can't be read once the director has been destroyed.
        if (!self || cycle_ != cycle) return false;
    }
    return true;
}

void PlayableDirector::Advance() {
    if (!running_ || state_ != PlayState::Playing || timeUpdateMode == DirectorUpdateMode::Manual) return;
    if (playFrame_ == Time::frameCount) {
        // The frame it started in: no time has passed yet, but what sits at the start happens now.
        FireDue(time_);
        return;
    }
    const double dt =
        timeUpdateMode == DirectorUpdateMode::GameTime ? Time::deltaTime : Time::unscaledDeltaTime;
    const double next = time_ + dt;
    const double end = std::max(0.0, duration);
    if (next < end) {
        time_ = next;
        FireDue(time_);
        return;
    }
    // Fires the rest of the pass before wrapping. On false a signal has already set a new state,
    // which the wrap mode must not overwrite.
    if (!FireDue(end)) return;
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold:
            time_ = end;
            break;
        case DirectorWrapMode::Loop:
            if (end <= 0.0) {
                time_ = 0.0;  // nothing to go round: holds at the start
                break;
            }
            // The overshoot carries into the next pass: with duration 2, time 1.9 and a step of
            // 0.3, time becomes 0.2 and signals from 0 to 0.2 fire in this same frame.
            time_ = std::fmod(next, end);
            ++cycle_;
            Rearm(0.0);
            FireDue(time_);
            break;
        case DirectorWrapMode::None:
            Stop();
            break;
    }
}

}  // namespace engine
