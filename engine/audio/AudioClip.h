#pragma once

#include <memory>
#include <string>

namespace engine {

/// A sound asset: headless it has no samples to play, only the name and length that playback is timed by.
class AudioClip {
public:
    AudioClip() = default;
    /// A clip of that name lasting `length` seconds (a negative length counts as 0).
    AudioClip(std::string clipName, float length, int frequency = 44100, int channels = 2);

    /// A shared clip of `lengthSamples` samples at `frequency` per second, as a generated clip is made.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency);
    /// A shared clip of that name and length in seconds.
    static std::shared_ptr<AudioClip> Make(const std::string& name, float length);

    std::string name;

    /// Seconds the clip lasts at pitch 1.
    float length() const { return length_; }
    /// Samples per channel.
    int samples() const { return samples_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

private:
    float length_ = 0.0f;
    int samples_ = 0;
    int frequency_ = 44100;
    int channels_ = 2;
};

}  // namespace engine
