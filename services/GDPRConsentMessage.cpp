#include "services/GDPRConsentMessage.h"

#include <string>

#include "common/Handover.h"
#include "engine/Debug.h"
#include "sdk/consent/ConsentForm.h"
#include "sdk/consent/ConsentInformation.h"

using engine::Debug;

void GDPRConsentMessage::Methods(engine::MethodTable<GDPRConsentMessage>& /*m*/) {}

void GDPRConsentMessage::Start() {
    sdk::ConsentRequestParameters request;
    request.TagForUnderAgeOfConsent = false;
    request.DebugSettings.Geography = sdk::DebugGeography::EEA;
    request.DebugSettings.TestDeviceHashedIds = {""};
    sdk::ConsentInformation::Update(
        request, Handover::ToMainThread<std::optional<sdk::FormError>>(
                     this, [](GDPRConsentMessage& c, const std::optional<sdk::FormError>& error) {
                         c.OnConsentInfoUpdated(error);
                     }));
}

void GDPRConsentMessage::OnConsentInfoUpdated(const std::optional<sdk::FormError>& error) {
    if (error) {
        Debug::Log(error->ToString());
        Debug::LogError(error->ToString() + " " + error->Message + " " + std::to_string(error->ErrorCode));
        return;
    }
    if (!sdk::ConsentInformation::IsConsentFormAvailable()) return;
    LoadForm();
}

void GDPRConsentMessage::LoadForm() {
    using Form = std::shared_ptr<sdk::ConsentForm>;
    using Error = std::optional<sdk::FormError>;
    sdk::ConsentForm::Load(Handover::ToMainThread<Form, Error>(
        this, [](GDPRConsentMessage& c, const Form& form, const Error& error) {
            c.OnLoadConsentForm(form, error);
        }));
}

void GDPRConsentMessage::OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form,
                                           const std::optional<sdk::FormError>& error) {
    if (error || !form) {
        Debug::LogError(error ? error->ToString() + " " + error->Message : "No consent form.");
        return;
    }
    _consentForm = form;
    if (sdk::ConsentInformation::GetConsentStatus() != sdk::ConsentStatus::Required) return;
    _consentForm->Show(Handover::ToMainThread<std::optional<sdk::FormError>>(
        this, [](GDPRConsentMessage& c, const std::optional<sdk::FormError>& dismissed) {
            c.OnShowForm(dismissed);
        }));
}

void GDPRConsentMessage::OnShowForm(const std::optional<sdk::FormError>& error) {
    // A failed show is left alone: no new form in this launch.
    if (!error) LoadForm();
}
