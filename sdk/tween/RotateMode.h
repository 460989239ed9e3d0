#pragma once

namespace sdk {

/// How a rotation tween reaches its end angles.
enum class RotateMode {
    Fast,           ///< each angle the shorter way round (never more than half a turn)
    FastBeyond360,  ///< the angles exactly as given, so 720 turns twice
};

}  // namespace sdk
