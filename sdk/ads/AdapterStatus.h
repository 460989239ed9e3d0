#pragma once

#include <string>

namespace sdk {

/// Whether a mediation adapter finished starting.
enum class AdapterState { NotReady, Ready };

/// One adapter's state after the SDK's initialisation.
struct AdapterStatus {
    AdapterState InitializationState = AdapterState::NotReady;  ///< ready or not
    std::string Description;                                    ///< a word on why not
    int Latency = 0;                                            ///< milliseconds it took
};

}  // namespace sdk
