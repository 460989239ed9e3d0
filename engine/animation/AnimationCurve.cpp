/*
 * Keeps a curve's keys at strictly increasing, non-NaN times and interpolates between them. The
 * constructors and SetKeys pass their keys through one sorting helper, while AddKey and MoveKey
 * keep the order by inserting at a searched position. Evaluate depends on that order for its
 * binary search and for segments that have a length.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Sorted by time; keys at a time already taken are dropped so that every segment has a length.
std::vector<Keyframe> Sorted(std::vector<Keyframe> keys) {
    // NaN compares false with everything, which would break the ordering that the sort and the
    // later searches need, so these keys go first.
    std::erase_if(keys, [](const Keyframe& k) { return std::isnan(k.time); });
    // The sort must be stable: among keys of equal time the one given first stays first, and
    // unique keeps that one.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    return keys;
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(Sorted(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(Sorted(std::move(keys))) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // From (0, 10) to (2, 20) the slope is 5. With both inner tangents equal to it, the cubic
    // reduces to a straight line.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Past these checks time lies strictly between the first and last key, so the search below
    // finds a key with a neighbour before it.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // The first key after time; the segment runs from the one before it.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    // A step: an infinite slope on either side of the segment holds the earlier value until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

    // s runs from 0 to 1 over the segment. Slopes are per unit of time, hence the factor span.
    // With flat tangents, s = 0.25 gives h01 = 0.15625, so the curve has covered about 16% of the
    // rise.
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) return -1;
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);  // begin() only after the insert: it may reallocate
    return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // The old key comes out before AddKey runs, otherwise changing only a key's value would be
    // refused as a duplicate time. The copy lets a refused move, a NaN time included, be undone at
    // the same index.
    const Keyframe previous = keys_[index];
    keys_.erase(keys_.begin() + index);
    const int moved = AddKey(key);
    if (moved < 0) keys_.insert(keys_.begin() + index, previous);  // time taken: leave the curve as it was
    return moved;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = Sorted(std::move(keys));
}

Keyframe AnimationCurve::operator[](int index) const {
    if (index < 0 || index >= length()) return {};
    return keys_[index];
}

}  // namespace engine
