#pragma once

namespace sdk {

/// Which wheels the engine drives.
enum class WheelDrive {
    FrontWheels,
    RearWheels,
    AllWheels,
};

}  // namespace sdk
