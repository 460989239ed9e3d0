#pragma once

namespace sdk {

/// Where a configuration value came from.
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

/// One value of the remote configuration.
struct ConfigValue {
    bool BooleanValue = false;                      ///< the value read as a boolean
    ValueSource Source = ValueSource::StaticValue;  ///< fetched, the in-app default, or neither
};

}  // namespace sdk
