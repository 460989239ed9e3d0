/*
 * Answers consent questions from ConsentSimulator's state: Update changes that state after a delay
 * on ServiceThread, and the getters read it as it stands. Until an update has finished they give
 * the earlier answer, so a caller that needs the new one waits for `onUpdated`.
 */
#include "sdk/consent/ConsentInformation.h"

#include <string>
#include <utility>

#include "sdk/ServiceThread.h"
#include "sdk/consent/ConsentSimulator.h"

namespace sdk {

void ConsentInformation::Update(const ConsentRequestParameters& /*request*/,
                                std::function<void(std::optional<FormError>)> onUpdated) {
    ConsentSimulator::Record("update");
    ServiceThread::Schedule(ConsentSimulator::updateSeconds, [onUpdated = std::move(onUpdated)] {
        // A failed update returns before touching the status or `formFound`, so the previous
        // answer stands.
        if (ConsentSimulator::updateError) {
            ConsentSimulator::Record("update-failed " + ConsentSimulator::updateError->Message);
            if (onUpdated) onUpdated(ConsentSimulator::updateError);
            return;
        }
        // A choice the user already made this run stands.
        if (ConsentSimulator::status != ConsentStatus::Obtained)
            ConsentSimulator::status =
                ConsentSimulator::required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        // `formAvailable` is the setting and `formFound` what an update saw of it, so a changed
        // setting shows only after the next successful update. Both results are stored before the
        // callback, which can query them.
        ConsentSimulator::formFound = ConsentSimulator::formAvailable;
        ConsentSimulator::Record(std::string("status ") + ConsentStatusName(ConsentSimulator::status) +
                                 (ConsentSimulator::formFound ? " form-available" : ""));
        if (onUpdated) onUpdated(std::nullopt);
    });
}

bool ConsentInformation::IsConsentFormAvailable() {
    return ConsentSimulator::formFound;
}

ConsentStatus ConsentInformation::GetConsentStatus() {
    return ConsentSimulator::status;
}

}  // namespace sdk
