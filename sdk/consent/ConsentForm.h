#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "sdk/consent/FormError.h"

namespace sdk {

/// A consent form: loaded, then shown until the user dismisses it.
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    /// Loads a form; `onLoaded` gets it, or none and the error, on the service's thread.
    static void Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded);
    /// Shows the form; `onDismissed` gets an error or none once the user dismissed it, on the service's
    /// thread.
    void Show(std::function<void(std::optional<FormError>)> onDismissed);

private:
    ConsentForm() = default;
};

}  // namespace sdk
