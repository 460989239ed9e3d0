/*
 * Builds clip descriptions whose length, sample count, rate and channel count are forced into
 * usable ranges, so that playback timing can rely on a finite, non-negative length.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string clipName, float length, int frequency, int channels)
    : name(std::move(clipName)),
      length_(std::isfinite(length) ? std::max(0.0f, length) : 0.0f),
      frequency_(std::max(1, frequency)),
      channels_(std::max(1, channels)) {
    // Lengths beyond what an int of samples can hold saturate rather than wrap.
    const double samples = static_cast<double>(length_) * frequency_;
    // Compared as double, since converting an out-of-range value to int is undefined.
    samples_ = samples >= 2147483647.0 ? 2147483647 : static_cast<int>(samples);
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency) {
    const int rate = std::max(1, frequency);
    auto clip = std::make_shared<AudioClip>(name, static_cast<float>(std::max(0, lengthSamples)) / rate, rate,
                                            channels);
    // Replaces the count derived from the float length, which can't hold every int: 16777217
    // samples at rate 1 would come back as 16777216.
    clip->samples_ = std::max(0, lengthSamples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Make(const std::string& name, float length) {
    return std::make_shared<AudioClip>(name, length);
}

}  // namespace engine
