/*
 * Builds clips that carry timing alone; a zero, negative, infinite or NaN length is stored as 0,
 * so length() is always finite.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string clipName, float length, WrapMode mode)
    : name(std::move(clipName)),
      wrapMode(mode),
      length_(std::isfinite(length) && length > 0.0f ? length : 0.0f) {}

std::shared_ptr<AnimationClip> AnimationClip::Make(const std::string& name, float length, WrapMode wrapMode) {
    return std::make_shared<AnimationClip>(name, length, wrapMode);
}

}  // namespace engine
