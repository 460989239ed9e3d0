#pragma once

#include <functional>

#include "sdk/ads/InitializationStatus.h"

namespace sdk {

/// The advertising SDK as a whole.
class MobileAds {
public:
    /// Starts the SDK and its mediation adapters; `completion` gets their states on the SDK's thread.
    static void Initialize(std::function<void(InitializationStatus)> completion);
};

}  // namespace sdk
