#pragma once

namespace engine {

/// How AddForce and AddTorque apply their amount: spread over the step, or all at once.
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
