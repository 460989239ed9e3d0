/*
 * Wraps the standard float functions and builds interpolation, wrapping, rounding and smoothing on
 * top of them. The angle functions work in degrees and reduce to Repeat, which brings a difference
 * into one turn before it is folded to the shorter way round. Conversions to int pass through a
 * saturating step. Nothing is stored between calls: the damping functions keep their state in the
 * caller's currentVelocity.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Float-to-int conversion of an out-of-range or NaN value is undefined behaviour in C++; saturate instead.
int SaturatedInt(float whole) {
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(whole)) return 0;
    // The largest int has no exact float form, so the test is against 2^31 itself with >=; -2^31
    // is exact and a valid int, hence the strict < on the next line.
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
}  // namespace

float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float value) {
    return std::asin(value);
}
float Mathf::Acos(float value) {
    return std::acos(value);
}
float Mathf::Atan(float value) {
    return std::atan(value);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}
float Mathf::Sqrt(float value) {
    return std::sqrt(value);
}
float Mathf::Abs(float value) {
    return std::fabs(value);
}
// The most negative int has no positive counterpart; it stays as it is rather than overflow.
int Mathf::Abs(int value) {
    return value == std::numeric_limits<int>::min() ? value : std::abs(value);
}
float Mathf::Pow(float base, float exponent) {
    return std::pow(base, exponent);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float value) {
    return std::log(value);
}
float Mathf::Log(float value, float base) {
    return std::log(value) / std::log(base);
}
float Mathf::Log10(float value) {
    return std::log10(value);
}
float Mathf::Floor(float value) {
    return std::floor(value);
}
float Mathf::Ceil(float value) {
    return std::ceil(value);
}

float Mathf::Min(std::initializer_list<float> values) {
    // An empty list has no element to dereference, so it is answered before min_element runs.
    return values.size() == 0 ? 0.0f : *std::min_element(values.begin(), values.end());
}
int Mathf::Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : *std::min_element(values.begin(), values.end());
}
float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : *std::max_element(values.begin(), values.end());
}
int Mathf::Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : *std::max_element(values.begin(), values.end());
}

// Written out rather than std::clamp, which is undefined when min > max; here min wins, as in the original.
int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Also works for a descending range: a = 10, b = 0, value = 7.5 gives -2.5 / -10 = 0.25.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    // 350 to 10 gives Repeat(-340) = 20, already the short way; 10 to 350 gives 340, folded to
    // -20. The result is not wrapped, so it can pass 360 or drop below 0.
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Exactly half a turn stays +180, whichever way it was reached.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor, unlike fmod, brings negatives up into the range: -30 with length 360 gives -30 + 360
    // = 330. The clamp absorbs rounding, and length itself can be returned.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full cycle is there and back, so it spans twice the length: t = 7 with length 5 gives 5
    // - |7 - 5| = 3.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself makes arrival exact, so callers can compare with ==. A negative
    // maxDelta never passes this test and moves current away instead.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is current + delta, not target, so the step crosses the wrap: 350 towards 10 by 5
    // heads for 370 and gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude, about 0.001 around 1000. The Epsilon term
    // keeps it above zero, without which the strict < would call 0 and 0 different.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float value) {
    if (!std::isfinite(value)) return value;
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction < 0.5f) return below;
    if (fraction > 0.5f) return below + 1.0f;
    // Exact half: an even floor is kept, otherwise the next number up is the even one. For -2.5
    // the floor is -3, which is odd, so the result is -2.
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int Mathf::RoundToInt(float value) {
    return SaturatedInt(Round(value));
}
int Mathf::ClampToInt(long long value) {
    // The clamp runs in 64 bits before the narrowing cast; callers must widen their operands
    // before adding or multiplying.
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
int Mathf::FloorToInt(float value) {
    return SaturatedInt(std::floor(value));
}
int Mathf::CeilToInt(float value) {
    return SaturatedInt(std::ceil(value));
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The critically damped spring with the usual polynomial approximation of exp(-omega * dt).
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Kept because target is moved next when the distance is capped, while the overshoot test
    // needs the real goal.
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees is what limits speed; with an infinite maxSpeed it
    // changes nothing.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.1: omega = 2, decay ≈ 0.819, temp =
    // -2, the new velocity ≈ 3.28 and output ≈ 0.17.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never overshoot: once past the target, stop on it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target.
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Restates target as the equivalent angle nearest to current, so 350 to 10 damps towards 370
    // and the result may exceed 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
