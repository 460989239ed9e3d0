#pragma once

namespace engine {

/// Whether a ray or overlap query reports trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal,  ///< as Physics::queriesHitTriggers says
    Ignore,     ///< never
    Collide     ///< always
};

}  // namespace engine
