#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/math/Color.h"

namespace engine {

/// What Stop does with the particles already out.
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

/// An effect that emits particles over time (sparks, exhaust, confetti). Headless nothing is drawn, but the
/// particles are counted: each lives its start lifetime, so how many are out follows the emission.
///
/// States: playing (emitting over the duration, round again when looping), paused, stopped. After Stop, or
/// at the end of a non-looping duration, the system still counts as playing until its last particle died.
/// Hiding its object stops and clears it; showing it again plays it when it plays on awake.
class ParticleSystem : public Component {
public:
    /// The main settings.
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        /// Seconds from Play to the first emission.
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        /// Particles beyond this many are not emitted.
        int maxParticles = 1000;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
        /// Runs on the unscaled clock, so the effect goes on while the game is paused.
        bool useUnscaledTime = false;
    };
    /// A number of particles emitted at once at a time of the duration.
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    /// How particles are emitted over the duration.
    struct EmissionModule {
        bool enabled = true;
        /// Particles per second.
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };

    ~ParticleSystem() override;

    MainModule main;
    EmissionModule emission;

    /// Starts (or resumes) emitting, with the child systems too by default; a playing system goes on.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Holds the particles and the emission where they are.
    void Pause(bool withChildren = true);
    /// Removes every particle out.
    void Clear(bool withChildren = true);
    /// Emits that many particles now (the cap applies), whatever the state.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    /// True while the system still emits (playing, within its duration or looping, not stopped).
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    /// Particles alive now.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current pass of the duration.
    float time() const { return time_; }
    /// Number of times the system was started from stopped.
    int playCount() const { return playCount_; }

    /// Engine use: advances the particles and the emission by one frame.
    void Advance();

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;
    void OnComponentDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForEach(bool withChildren, F&& apply);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void EmitBursts(float from, float to);
    void Spawn(int count);

    State state_ = State::Stopped;
    bool emitting_ = false;
    float delay_ = 0.0f;
    float time_ = 0.0f;
    float emitCarry_ = 0.0f;        // fraction of a particle owed by the rate
    std::vector<float> particles_;  // remaining lifetime of each particle
    int playCount_ = 0;
};

}  // namespace engine
