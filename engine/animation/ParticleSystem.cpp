/*
 * Simulates particles as a plain list of remaining lifetimes. Play, Stop, Pause and Clear go
 * through one helper that applies them to this system alone or to those found in its children as
 * well, and Advance does the timed work each frame: ageing, start delay, then emission by rate and
 * bursts. Playing and emitting are separate, so a playing system that has stopped emitting keeps
 * running until its last particle is gone.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/animation/FrameDriven.h"

namespace engine {

namespace {

// Durations shorter than this are taken as this, so that a looping pass always moves time on.
constexpr float kMinDuration = 1e-3f;
// Bound on the passes of a looping duration within one frame (a very short duration and a long frame).
constexpr int kMaxPassesPerFrame = 10000;

FrameDriven<ParticleSystem>& Systems() {
    static auto* systems =
        new FrameDriven<ParticleSystem>(&Engine::frameStarted, &ParticleSystem::Advance, "ParticleSystem");
    return *systems;
}

const bool kResetRegistered = Statics::Register([] { Systems().Clear(); });

float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

ParticleSystem::~ParticleSystem() {
    Systems().Remove(this);
}

void ParticleSystem::OnComponentEnable() {
    Systems().Add(this);
    if (main.playOnAwake) PlayOne();
}

void ParticleSystem::OnComponentDisable() {
    StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
    Systems().Remove(this);
}

void ParticleSystem::OnComponentDestroy() {
    Systems().Remove(this);
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
    if (!withChildren || !gameObject()) {
        apply(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) apply(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) { s.StopOne(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.particles_.clear();
        // Without emission only the particles kept the system playing, so clearing them ends it at
        // once; an emitting system plays on.
        if (s.state_ == State::Playing && !s.emitting_) s.state_ = State::Stopped;
    });
}

// Resuming from a pause keeps time, delay and carry. A system that is playing but no longer
// emitting starts a new emission beside its living particles, and playCount_ does not rise, as it
// counts starts from Stopped.
void ParticleSystem::PlayOne() {
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (state_ == State::Playing && emitting_) return;
    if (state_ == State::Stopped) ++playCount_;
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    delay_ = std::max(0.0f, Finite(main.startDelay, 0.0f));
    // A system told to play on a hidden object waits in the list until it is shown.
    Systems().Add(this);
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    // Particles left alive keep the current state, and Advance sets Stopped when the last one
    // dies.
    if (particles_.empty()) {
        state_ = State::Stopped;
        time_ = 0.0f;
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    Spawn(count);
    // Playing with emission off lets Advance age these particles without adding more. The check
    // comes after Spawn because a full system or a zero lifetime may have added none.
    if (state_ == State::Stopped && !particles_.empty()) {
        state_ = State::Playing;
        emitting_ = false;
        Systems().Add(this);
    }
}

void ParticleSystem::Spawn(int count) {
    const float lifetime = Finite(main.startLifetime, 0.0f);
    if (count <= 0 || lifetime <= 0.0f) return;
    // With maxParticles at 100 and a count of 95, a request for 10 adds 5; the other 5 are
    // dropped, not saved for later.
    const int room = std::max(0, main.maxParticles - particleCount());
    particles_.insert(particles_.end(), static_cast<std::size_t>(std::min(count, room)), lifetime);
}

void ParticleSystem::EmitBursts(float from, float to) {
    // The range includes from but not to, so a burst on the border between two steps fires once,
    // in the later step.
    for (const Burst& burst : emission.bursts)
        if (burst.time >= from && burst.time < to) Spawn(burst.count);
}

void ParticleSystem::Advance() {
    if (state_ != State::Playing || !gameObject() || !gameObject()->activeInHierarchy()) return;
    const float clock = main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    const float dt = clock * std::max(0.0f, Finite(main.simulationSpeed, 0.0f));
    if (dt <= 0.0f) return;

    // Ageing comes before emission, so particles born this frame keep their full lifetime until
    // the next one.
    for (float& life : particles_) life -= dt;
    std::erase_if(particles_, [](float life) { return life <= 0.0f; });

    float remaining = dt;
    // The delay uses up only its share of the frame: 0.3 s of delay in a 0.5 s frame leaves 0.2 s
    // for emission.
    if (emitting_ && delay_ > 0.0f) {
        const float waited = std::min(delay_, remaining);
        delay_ -= waited;
        remaining -= waited;
    }
    const float duration = std::max(kMinDuration, Finite(main.duration, kMinDuration));
    for (int pass = 0; emitting_ && remaining > 0.0f && pass < kMaxPassesPerFrame; ++pass) {
        // Steps are cut at the end of the duration. With duration 1, time 0.8 and 0.5 s remaining,
        // a looping system steps 0.2, returns to 0 and steps 0.3.
        const float step = std::min(remaining, duration - time_);
        if (emission.enabled) {
            // The fraction is carried on: a rate of 10 over steps of 0.25 s makes 2.5 each, so 2
            // particles come out, then 3.
            emitCarry_ += std::max(0.0f, Finite(emission.rateOverTime, 0.0f)) * step;
            const float whole = std::floor(emitCarry_);
            emitCarry_ -= whole;
            // Converting a float too large for int is undefined, so the count is capped first.
            Spawn(whole >= 2147483647.0f ? 2147483647 : static_cast<int>(whole));
            EmitBursts(time_, time_ + step);
        }
        time_ += step;
        remaining -= step;
        if (time_ >= duration) {
            if (main.loop) {
                time_ = 0.0f;
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) {
        state_ = State::Stopped;
        time_ = 0.0f;
    }
}

}  // namespace engine
