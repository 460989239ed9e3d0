#pragma once

namespace sdk {

/// Which on-screen control steers the player's vehicle on a phone. The numbers are the ones the settings
/// screens store, so they must not change.
enum class MobileController {
    TouchScreen = 0,    ///< left and right arrow buttons
    Gyro = 1,           ///< tilting the device sideways
    SteeringWheel = 2,  ///< a wheel turned by dragging around its centre
};

}  // namespace sdk
