/*
 * Turns a linear fraction into an eased one and maps curves to and from their names. EaseValue
 * settles both ends first, so its formulas only see fractions strictly between 0 and 1. EaseName
 * and ParseEase share one name table indexed by the enum's numeric value, so the enum and the
 * table must change together. Nothing here keeps state.
 */
#include "sdk/tween/Ease.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace sdk {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve squeezes each swing into half the height. The larger overshoot makes up
// for that, so it still passes its ends by about a tenth, as the plain back curves do.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

constexpr const char* kNames[] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Catches a curve added to only one of the two lists. It compares counts, not order, so a swapped
// pair of names would still compile.
static_assert(std::size(kNames) == static_cast<std::size_t>(Ease::InOutBounce) + 1);
}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    // With t strictly inside 0..1 no square root below gets a negative argument.
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // In-out curves play the in shape at half size up to t = 0.5, then its mirror image.
            // Here 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::InExpo:
            // Never reaches 0 by itself: near t = 0 it is still about 0.001. The early return for
            // 0 supplies the exact start, as the one for 1 supplies the exact end of OutExpo.
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * (t - 1.0f)) *
                   std::sin((t - 1.0f - kElasticPeriod / 4.0f) * 2.0f * kPi / kElasticPeriod);
        // The quarter-period shift starts the sine at -1, so the curve leaves from -1 + 1 = 0 and
        // swings around 1 while the power of two damps it.
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) *
                       std::sin((t - kElasticPeriod / 4.0f) * 2.0f * kPi / kElasticPeriod) +
                   1.0f;
        case Ease::InOutElastic: {
            const float s = kInOutElasticPeriod / 4.0f;
            // u runs from -1 to 1 across the tween. At u = 0 the wave is -1, so both branches give
            // 0.5 and the halves join without a jump.
            const float u = 2.0f * t - 1.0f;
            const float wave = std::sin((u - s) * 2.0f * kPi / kInOutElasticPeriod);
            return t < 0.5f ? -0.5f * std::pow(2.0f, 10.0f * u) * wave
                            : 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
        }
        case Ease::InBack:
            // Negative early on: t = 0.5 gives about -0.088, so a tweened value first moves away
            // from its target.
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case Ease::InOutBack: {
            constexpr float s = kInOutBackOvershoot;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * u * u * ((s + 1.0f) * u - s);
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            // The in bounce is the out bounce turned round in both time and value: 0.5 gives 1 -
            // 0.765625 = 0.234375.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, which plays as linear, matching the name EaseName
    // gives it.
    return t;
}

const char* EaseName(Ease ease) {
    // A negative value turns into a huge index here, so the single upper bound check covers both
    // sides.
    const auto index = static_cast<std::size_t>(ease);
    return index < std::size(kNames) ? kNames[index] : kNames[0];
}

// Matches the exact spelling, case included. The position found in the table is the enum value.
bool ParseEase(const char* name, Ease& ease) {
    if (!name) return false;
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (std::strcmp(kNames[i], name) == 0) {
            ease = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace sdk
