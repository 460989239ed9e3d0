#pragma once

#include <optional>
#include <string>

#include "sdk/consent/ConsentStatus.h"
#include "sdk/consent/FormError.h"

namespace sdk {

/// The consent service's control surface and state.
///
/// Reset (through Statics) puts back: consent not required, a form available, no errors, a user who consents
/// the first time the form is shown.
class ConsentSimulator {
public:
    /// Whether this user must give consent.
    static bool required;
    /// Whether the service has a form for this user.
    static bool formAvailable;
    /// Errors of the update, the form load and the form show; none by default.
    static std::optional<FormError> updateError;
    static std::optional<FormError> loadError;
    static std::optional<FormError> showError;
    /// How many times the user dismisses the form without consenting before consenting.
    static int refusals;
    /// Seconds an update, a form load and the user's look at a shown form take.
    static float updateSeconds;
    static float loadSeconds;
    static float dismissSeconds;

    /// Service use: the status the service holds now.
    static ConsentStatus status;
    /// Service use: whether the last update found a form.
    static bool formFound;
    /// Service use: writes a "consent" transcript line on the main thread (queued from another).
    static void Record(const std::string& detail);

    /// Back to the defaults.
    static void Reset();
};

}  // namespace sdk
