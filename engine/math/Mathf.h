#pragma once

#include <concepts>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "engine/Time.h"

namespace engine {

/// Arguments of which at least one is floating-point: such calls go to the float overloads, as integer
/// literals next to a float would in the game's original language (Clamp(speed, 0, 100)).
template <typename... T>
concept MixedFloatArgs = (std::is_arithmetic_v<T> && ...) && (std::floating_point<T> || ...);

/// Single-precision math helpers with the game engine's conventions (degrees, clamped lerps, ties to even).
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float (a denormal), as the original engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float value);
    static float Acos(float value);
    static float Atan(float value);
    static float Atan2(float y, float x);
    static float Sqrt(float value);
    static float Abs(float value);
    static int Abs(int value);
    /// Abs of a double or another floating type, in float.
    template <std::floating_point T>
    static float Abs(T value) {
        return Abs(static_cast<float>(value));
    }
    static float Pow(float base, float exponent);
    static float Exp(float power);
    static float Log(float value);
    static float Log(float value, float base);
    static float Log10(float value);
    static float Floor(float value);
    static float Ceil(float value);

    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    /// Smallest of the values; 0 for an empty list.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    /// Largest of the values; 0 for an empty list.
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);
    /// Min and Max of mixed int and float arguments, in float.
    template <typename A, typename B>
    requires MixedFloatArgs<A, B>
    static float Min(A a, B b) { return Min(static_cast<float>(a), static_cast<float>(b)); }
    template <typename A, typename B>
    requires MixedFloatArgs<A, B>
    static float Max(A a, B b) { return Max(static_cast<float>(a), static_cast<float>(b)); }

    /// 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    static float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static int Clamp(int value, int min, int max);
    /// Clamp of mixed int and float arguments, in float.
    template <typename V, typename L, typename H>
    requires MixedFloatArgs<V, L, H>
    static float Clamp(V value, L min, H max) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// a to b with t clamped to 0..1.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b, clamped to 0..1 (0 when a equals b).
    static float InverseLerp(float a, float b, float value);
    /// Lerp along the shorter way round the circle, so 350 to 10 passes through 0.
    static float LerpAngle(float a, float b, float t);
    /// Shortest signed difference between two angles, in -180..180.
    static float DeltaAngle(float current, float target);
    /// t wrapped into 0..length (0 for a zero length).
    static float Repeat(float t, float length);
    /// t bouncing between 0 and length.
    static float PingPong(float t, float length);
    /// Hermite interpolation between from and to with t clamped to 0..1.
    static float SmoothStep(float from, float to, float t);
    /// Moves current towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    /// MoveTowards for angles, taking the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// True when a and b differ by less than a relative tolerance of 1e-6 (or a few Epsilon near zero).
    static bool Approximately(float a, float b);

    /// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float value);
    /// Round as an int, saturated at the int range; NaN gives 0.
    static int RoundToInt(float value);
    /// A 64-bit whole number held inside the int range (sums and products of ints that may overflow).
    static int ClampToInt(long long value);
    /// Floor as an int, saturated at the int range; NaN gives 0.
    static int FloorToInt(float value);
    /// Ceil as an int, saturated at the int range; NaN gives 0.
    static int CeilToInt(float value);

    /// Critically damped spring towards target: never overshoots, speed capped at maxSpeed.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity, float deltaTime = Time::deltaTime);
    /// SmoothDamp for angles, taking the shorter way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity, float deltaTime = Time::deltaTime);
};

}  // namespace engine
