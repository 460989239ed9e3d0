/*
 * Keeps a list of named clip states and moves the playing one forward by the frame's scaled time.
 * Enabling the component or calling Play adds it to a shared player list, built on
 * Engine::frameStarted with Advance as its callback. Play is the only place that sets a state
 * playing, and it clears the others first, which keeps it to one at a time. Destruction takes the
 * component off the list so that no dead pointer stays there.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/Statics.h"
#include "engine/Time.h"
#include "engine/animation/FrameDriven.h"

namespace engine {

namespace {

FrameDriven<Animation>& Players() {
    // Allocated and not deleted, so that an Animation destroyed during program exit can still
    // remove itself.
    static auto* players =
        new FrameDriven<Animation>(&Engine::frameStarted, &Animation::Advance, "animation");
    return *players;
}

const bool kResetRegistered = Statics::Register([] { Players().Clear(); });

}  // namespace

Animation::~Animation() {
    Players().Remove(this);
}

void Animation::OnComponentEnable() {
    Players().Add(this);
    // The isPlaying check lets a clip held by disabling go on from its time instead of starting
    // again. A clip that has already ended does start again.
    if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnComponentDestroy() {
    Players().Remove(this);
}

Animation::State* Animation::Find(const std::string& name) {
    for (State& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

const Animation::State* Animation::Find(const std::string& name) const {
    for (const State& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added) {
    if (!added) return;
    const std::string name = added->name;
    AddClip(std::move(added), name);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added, const std::string& name) {
    if (!added) return;
    // Replacing a clip also stops and rewinds it, but keeps its place in the list.
    if (State* existing = Find(name)) {
        *existing = {name, std::move(added), 0.0f, false};
        return;
    }
    states_.push_back({name, std::move(added), 0.0f, false});
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const State& state) { return state.name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    const State* state = Find(name);
    return state ? state->clip : nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    // If the name is already listed, the clip listed under it is the one that plays.
    if (!Find(clip->name)) AddClip(clip);
    return Play(clip->name);
}

bool Animation::Play(const std::string& name) {
    State* target = Find(name);
    if (!target) return false;
    // The target is rewound too, so playing a clip that is already running restarts it.
    for (State& state : states_) {
        state.playing = false;
        state.time = 0.0f;
    }
    target->playing = true;
    // Playing on an inactive object is remembered and runs once the object is shown.
    Players().Add(this);
    return true;
}

void Animation::CrossFade(const std::string& name, float) {
    Play(name);
}

void Animation::Stop() {
    for (State& state : states_) {
        state.playing = false;
        state.time = 0.0f;
    }
}

void Animation::Stop(const std::string& name) {
    if (State* state = Find(name)) {
        state->playing = false;
        state->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (State& state : states_) state.time = 0.0f;
}

bool Animation::isPlaying() const {
    for (const State& state : states_)
        if (state.playing) return true;
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    const State* state = Find(name);
    return state && state->playing;
}

float Animation::GetTime(const std::string& name) const {
    const State* state = Find(name);
    return state ? state->time : 0.0f;
}

void Animation::SetTime(const std::string& name, float seconds) {
    // Negative, infinite and NaN times become 0. A time past the end is accepted and left to the
    // next Advance.
    if (State* state = Find(name)) state->time = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

std::string Animation::playingClipName() const {
    for (const State& state : states_)
        if (state.playing) return state.name;
    return {};
}

// The clip's own mode comes first, then the component's, and Once when both are Default.
WrapMode Animation::EffectiveWrap(const State& state) const {
    WrapMode mode = state.clip && state.clip->wrapMode != WrapMode::Default ? state.clip->wrapMode : wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void Animation::Advance() {
    if (!isActiveAndEnabled()) return;
    const float step = Time::deltaTime * (std::isfinite(speed) ? speed : 0.0f);
    for (State& state : states_) {
        if (!state.playing) continue;
        const float length = state.clip ? state.clip->length() : 0.0f;
        state.time += step;
        // With a negative speed the clip runs back to 0 and waits there, still playing.
        if (state.time < 0.0f) state.time = 0.0f;
        // At length 1, a step of 0.2 from 0.9 gives 1.1: Once stops and rewinds, ClampForever
        // holds 1 and Loop keeps 1.1. A missing clip has length 0 and reaches its end at once.
        if (state.time < length) continue;
        switch (EffectiveWrap(state)) {
            case WrapMode::Loop:
            case WrapMode::PingPong:
                // Time keeps counting through the repeats; a zero-length clip simply stays at 0.
                if (length <= 0.0f) state.time = 0.0f;
                break;
            case WrapMode::ClampForever:
                state.time = length;
                break;
            default:
                state.playing = false;
                state.time = 0.0f;
                break;
        }
    }
}

}  // namespace engine
