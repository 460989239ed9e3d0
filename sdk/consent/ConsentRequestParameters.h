#pragma once

#include <string>
#include <vector>

namespace sdk {

/// Where a debug build pretends the device is, for the consent rules.
enum class DebugGeography { Disabled, EEA, NotEEA };

/// Settings that make a test device behave as if it were elsewhere.
struct ConsentDebugSettings {
    DebugGeography Geography = DebugGeography::Disabled;  ///< the pretended region
    std::vector<std::string> TestDeviceHashedIds;         ///< devices the settings apply to
};

/// What a consent-information update is asked with.
struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;  ///< the user is under the age of consent
    ConsentDebugSettings DebugSettings;    ///< test-device settings
};

}  // namespace sdk
