#pragma once

#include <functional>
#include <optional>

#include "sdk/consent/ConsentRequestParameters.h"
#include "sdk/consent/ConsentStatus.h"
#include "sdk/consent/FormError.h"

namespace sdk {

/// The consent service's knowledge of this user: whether consent is needed and whether a form exists.
class ConsentInformation {
public:
    /// Asks the service; `onUpdated` gets an error or none, on the service's thread.
    static void Update(const ConsentRequestParameters& request,
                       std::function<void(std::optional<FormError>)> onUpdated);
    /// True once an update found a form to show.
    static bool IsConsentFormAvailable();
    /// The user's consent status as the last update (or form) left it.
    static ConsentStatus GetConsentStatus();
};

}  // namespace sdk
