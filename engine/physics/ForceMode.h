#pragma once

namespace engine {

/// How Rigidbody::AddForce and its relatives read the vector they are given.
enum class ForceMode {
    Force,          ///< newtons, spread over the physics step and scaled by the mass
    Acceleration,   ///< metres per second squared, spread over the step, mass ignored
    Impulse,        ///< newton-seconds, applied at once and scaled by the mass
    VelocityChange  ///< metres per second, applied at once, mass ignored
};

}  // namespace engine
