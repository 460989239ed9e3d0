#pragma once

#include <memory>
#include <optional>

#include "engine/MonoBehaviour.h"
#include "sdk/consent/FormError.h"

namespace sdk {
class ConsentForm;
}

/// Asks the consent service once, before the first frame, and shows its form for as long as consent is
/// required. Nothing waits for it.
class GDPRConsentMessage : public engine::MonoBehaviour {
    ENGINE_METHODS(GDPRConsentMessage)
public:
    /// The form loaded last, if any.
    std::shared_ptr<sdk::ConsentForm> _consentForm;

protected:
    void Start() override;

private:
    void OnConsentInfoUpdated(const std::optional<sdk::FormError>& error);
    void LoadForm();
    void OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form,
                           const std::optional<sdk::FormError>& error);
    void OnShowForm(const std::optional<sdk::FormError>& error);
};
