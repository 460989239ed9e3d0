#pragma once

#include <memory>
#include <string>

namespace engine {

/// What a clip does at its end. Default takes the player's own mode (which itself defaults to Once).
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// An animation as a player times it: a name, a length and what happens at the end. Headless there are
/// no curves; only the timing is kept.
class AnimationClip {
public:
    AnimationClip() = default;
    /// A clip of that length in seconds (a negative or unusable length counts as 0).
    AnimationClip(std::string clipName, float length, WrapMode wrapMode = WrapMode::Default);

    /// A shared clip, as players hold them.
    static std::shared_ptr<AnimationClip> Make(const std::string& name, float length,
                                               WrapMode wrapMode = WrapMode::Default);

    std::string name;
    WrapMode wrapMode = WrapMode::Default;
    float frameRate = 60.0f;

    float length() const { return length_; }

private:
    float length_ = 0.0f;
};

}  // namespace engine
