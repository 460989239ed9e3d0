#pragma once

namespace engine {

/// How hard a rigid body tries not to pass through thin colliders at speed.
enum class CollisionDetectionMode {
    Discrete,              ///< contacts at the step's poses only
    Continuous,            ///< sweeps the body between steps (against static colliders and others alike here)
    ContinuousDynamic,     ///< same as Continuous in this engine
    ContinuousSpeculative  ///< same as Continuous in this engine
};

}  // namespace engine
