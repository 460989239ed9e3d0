#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

/// The simple clip player: clips by name, one playing at a time, timed in game time.
///
/// A clip that plays Once stops at its end; Loop and PingPong go on; ClampForever holds its last frame and
/// counts as playing. Disabling the component holds the clip where it is; enabling it again goes on.
class Animation : public Behaviour {
public:
    ~Animation() override;

    /// The clip Play() plays and that plays by itself when the component is enabled.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    /// The end behaviour of clips whose own mode is Default.
    WrapMode wrapMode = WrapMode::Default;
    /// Speed of every clip: 2 plays them in half their length.
    float speed = 1.0f;

    /// Adds a clip under its own name (or replaces the one of that name).
    void AddClip(std::shared_ptr<AnimationClip> added);
    /// Adds a clip under a name of its own choosing.
    void AddClip(std::shared_ptr<AnimationClip> added, const std::string& name);
    /// Removes the clip of that name (stopping it).
    void RemoveClip(const std::string& name);
    /// The clip of that name, or null.
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    /// Plays the default clip from its start; false when there is none.
    bool Play();
    /// Plays the named clip from its start, stopping the others; false (and nothing changes) for an unknown
    /// name.
    bool Play(const std::string& name);
    /// Plays the named clip; headless there is no blending, so this is Play.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    /// Stops every clip and rewinds it.
    void Stop();
    void Stop(const std::string& name);
    /// Rewinds every clip without stopping it.
    void Rewind();

    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    /// Seconds into the named clip (0 for an unknown one).
    float GetTime(const std::string& name) const;
    void SetTime(const std::string& name, float seconds);
    /// The name of the clip playing, or an empty text.
    std::string playingClipName() const;

    /// Engine use: advances the playing clip by one frame.
    void Advance();

protected:
    void OnComponentEnable() override;
    void OnComponentDestroy() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float time = 0.0f;
        bool playing = false;
    };
    State* Find(const std::string& name);
    const State* Find(const std::string& name) const;
    WrapMode EffectiveWrap(const State& state) const;

    std::vector<State> states_;
};

}  // namespace engine
