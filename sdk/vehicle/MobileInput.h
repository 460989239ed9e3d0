#pragma once

namespace sdk {

/// What the on-screen controls hold down right now; the player's vehicle reads it every physics step.
/// Each control writes its own entry while it is pressed and clears it when released or switched off.
class MobileInput {
public:
    static float gas;            ///< accelerator pedal, 0..1
    static float brake;          ///< brake pedal, 0..1
    static float handbrake;      ///< handbrake button, 0..1
    static float steerLeft;      ///< left arrow, 0..1
    static float steerRight;     ///< right arrow, 0..1
    static float steeringWheel;  ///< the on-screen wheel's turn, -1 (full left) .. 1 (full right)

    /// Releases every control.
    static void Reset();
};

}  // namespace sdk
