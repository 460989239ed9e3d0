#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/ads/AdapterStatus.h"

namespace sdk {

/// What the SDK's initialisation hands its completion: every mediation adapter with its state, in order.
class InitializationStatus {
public:
    using AdapterMap = std::vector<std::pair<std::string, AdapterStatus>>;

    InitializationStatus() = default;
    explicit InitializationStatus(AdapterMap adapters) : adapters_(std::move(adapters)) {}

    /// Adapter name to state, in the SDK's order.
    const AdapterMap& GetAdapterStatusMap() const { return adapters_; }

private:
    AdapterMap adapters_;
};

}  // namespace sdk
