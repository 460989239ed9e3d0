#pragma once

namespace engine {

/// A spring with a damper pulling towards a target position (a wheel's suspension).
struct JointSpring {
    float spring = 0.0f;          ///< newtons per metre away from the target
    float damper = 0.0f;          ///< newtons per metre per second of travel speed
    float targetPosition = 0.0f;  ///< rest point of the travel: 0 fully extended, 1 fully compressed
};

}  // namespace engine
