#pragma once

namespace engine {

/// The engine's clocks for the current frame, as game code reads them.
class Time {
public:
    static float deltaTime;          ///< scaled seconds of this frame (fixedDeltaTime inside FixedUpdate)
    static float unscaledDeltaTime;  ///< seconds of this frame regardless of timeScale
    static float time;               ///< scaled seconds since start
    static float unscaledTime;       ///< unscaled seconds since start
    static double
        realtimeSinceStartup;     ///< unscaled seconds since start (the headless clock: frames, not the wall)
    static float timeScale;       ///< 0 holds scaled time, 1 is normal speed
    static float fixedDeltaTime;  ///< seconds of one physics step
    static float maximumDeltaTime;  ///< cap on the scaled time a frame may add to the physics accumulator
    static float fixedTime;         ///< scaled time of the last physics step
    static int frameCount;          ///< frames started since start
    static bool inFixedTimeStep;    ///< true while FixedUpdate and the physics step run

    /// Puts every clock back to its start value.
    static void Reset();
};

}  // namespace engine
