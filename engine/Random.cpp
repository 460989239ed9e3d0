#include "engine/Random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace engine {

namespace {
// std::mt19937's output sequence is fixed by the standard, unlike the distributions, so every transform
// from its raw bits to a value is written here.
std::mt19937& Generator() {
    static std::mt19937 generator(Random::defaultSeed);
    return generator;
}

// Uniform in [-1, 1], both ends included.
float Signed() {
    return Random::value() * 2.0f - 1.0f;
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

void Random::Reset() {
    InitState(defaultSeed);
}

std::uint32_t Random::NextBits() {
    return static_cast<std::uint32_t>(Generator()());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: unbiased for every span, with one draw in the common case.
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextBits()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    const float result = min + (max - min) * value();
    // Rounding in the product may step just past an end; the ends are part of the range, nothing beyond.
    const float lo = std::fmin(min, max);
    const float hi = std::fmax(min, max);
    return std::fmin(std::fmax(result, lo), hi);
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly, so 0 and 1 are both reachable and every step is equal.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Signed(), Signed());
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Signed(), Signed(), Signed());
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p(Signed(), Signed(), Signed());
        const float sqrLength = p.sqrMagnitude();
        if (sqrLength <= 1.0f && sqrLength > 1e-4f) return p / std::sqrt(sqrLength);
    }
}

Quaternion Random::rotation() {
    // Shoemake's method: three uniform values give a uniformly distributed unit quaternion.
    const float u1 = value(), u2 = value(), u3 = value();
    const float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    return Quaternion::Normalize({a * std::sin(twoPi * u2), a * std::cos(twoPi * u2),
                                  b * std::sin(twoPi * u3), b * std::cos(twoPi * u3)});
}

}  // namespace engine
