#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The game's seeded random source: the same seed gives the same sequence on every machine and library.
/// A single stream for the main thread; not for use from other threads.
class Random {
public:
    /// The seed the stream starts from and returns to with Reset.
    static constexpr std::uint32_t defaultSeed = 0;

    /// Restarts the stream from seed.
    static void InitState(std::uint32_t seed);
    /// Restarts the stream from defaultSeed.
    static void Reset();

    /// Uniform integer in [min, max): max is excluded; min itself when max <= min.
    static int Range(int min, int max);
    /// Uniform float between min and max, both included (in either order).
    static float Range(float min, float max);
    /// Uniform float in [0, 1], both included.
    static float value();
    /// Uniform point inside or on the unit circle.
    static Vector2 insideUnitCircle();
    /// Uniform point inside or on the unit sphere.
    static Vector3 insideUnitSphere();
    /// Uniform point on the unit sphere.
    static Vector3 onUnitSphere();
    /// Uniformly distributed rotation.
    static Quaternion rotation();

private:
    static std::uint32_t NextBits();
};

}  // namespace engine
