#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/Keyframe.h"

namespace engine {

/// A curve through keys, each segment a cubic Hermite spline from the slopes of its two keys. Outside the
/// keys the curve holds the first or last value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve through these keys (sorted by time; of keys at the same time the first is kept).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-curve between the two points, flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// A flat curve holding value between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The curve's value at time; 0 for a curve without keys, the first or last value outside the keys.
    float Evaluate(float time) const;

    /// Adds a key in time order; returns its index, or -1 (nothing added) when a key sits at that time
    /// already.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Replaces the key at index (re-sorted by its new time); returns its new index, -1 for a bad index or a
    /// time taken by another key.
    int MoveKey(int index, const Keyframe& key);
    /// Removes the key at index; a bad index does nothing.
    void RemoveKey(int index);

    /// The keys in time order.
    const std::vector<Keyframe>& keys() const { return keys_; }
    /// Replaces every key (sorted as in the constructor).
    void SetKeys(std::vector<Keyframe> keys);
    /// The number of keys.
    int length() const { return static_cast<int>(keys_.size()); }
    /// The key at index; a bad index reads as a default key.
    Keyframe operator[](int index) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
