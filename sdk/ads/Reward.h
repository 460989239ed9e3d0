#pragma once

#include <string>

namespace sdk {

/// The reward a rewarded format reports when the user has earned it.
struct Reward {
    std::string Type = "reward";  ///< the reward's name as the ad unit is set up
    double Amount = 1.0;          ///< its amount
};

}  // namespace sdk
