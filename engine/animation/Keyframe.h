#pragma once

namespace engine {

/// One key of an AnimationCurve: a value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  ///< slope arriving at the key (value per unit of time)
    float outTangent =
        0.0f;  ///< slope leaving the key; an infinite slope on either side holds the value (a step)

    Keyframe() = default;
    Keyframe(float time, float value) : time(time), value(value) {}
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

}  // namespace engine
