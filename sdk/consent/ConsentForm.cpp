/*
 * Plays out the loading and showing of a consent form by scheduling both on ServiceThread and
 * reading the outcome from ConsentSimulator when the work runs. Load hands over a form or an
 * error; Show ends in an error or a dismissal, and a dismissal may move the shared status to
 * Obtained.
 */
#include "sdk/consent/ConsentForm.h"

#include <string>
#include <utility>

#include "sdk/ServiceThread.h"
#include "sdk/consent/ConsentSimulator.h"

namespace sdk {

void ConsentForm::Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded) {
    ConsentSimulator::Record("form-load");
    ServiceThread::Schedule(ConsentSimulator::loadSeconds, [onLoaded = std::move(onLoaded)] {
        if (ConsentSimulator::loadError) {
            ConsentSimulator::Record("form-load-failed " + ConsentSimulator::loadError->Message);
            if (onLoaded) onLoaded(nullptr, ConsentSimulator::loadError);
            return;
        }
        ConsentSimulator::Record("form-loaded");
        // The constructor is private, so std::make_shared could not reach it.
        if (onLoaded) onLoaded(std::shared_ptr<ConsentForm>(new ConsentForm), std::nullopt);
    });
}

void ConsentForm::Show(std::function<void(std::optional<FormError>)> onDismissed) {
    ConsentSimulator::Record("form-show");
    // Keeps the form alive until the scheduled work has run, even if the caller drops its pointer.
    // A form not owned by a shared_ptr would throw here.
    auto self = shared_from_this();
    ServiceThread::Schedule(ConsentSimulator::dismissSeconds, [self, onDismissed = std::move(onDismissed)] {
        if (ConsentSimulator::showError) {
            ConsentSimulator::Record("form-show-failed " + ConsentSimulator::showError->Message);
            if (onDismissed) onDismissed(ConsentSimulator::showError);
            return;
        }
        // With `refusals` at 2, two dismissals count it down to 0 and leave the status alone; the
        // third sets Obtained. A refusal also reports no error, so callers learn the choice from
        // the status.
        if (ConsentSimulator::refusals > 0)
            --ConsentSimulator::refusals;
        else
            ConsentSimulator::status = ConsentStatus::Obtained;
        ConsentSimulator::Record(std::string("form-dismissed ") +
                                 ConsentStatusName(ConsentSimulator::status));
        if (onDismissed) onDismissed(std::nullopt);
    });
}

}  // namespace sdk
