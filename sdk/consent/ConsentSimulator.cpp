/*
 * Holds the consent service's settings and current state in static fields that the consent calls
 * read and change. Their transcript lines go through Record, and a hook registered with
 * engine::Statics puts the defaults back.
 */
#include "sdk/consent/ConsentSimulator.h"

#include "engine/MainThreadQueue.h"
#include "engine/Statics.h"
#include "engine/Transcript.h"

namespace sdk {

// Reset repeats these initial values; a default changed in one place only would make the state at
// start differ from the state after a reset.
bool ConsentSimulator::required = false;
bool ConsentSimulator::formAvailable = true;
std::optional<FormError> ConsentSimulator::updateError;
std::optional<FormError> ConsentSimulator::loadError;
std::optional<FormError> ConsentSimulator::showError;
int ConsentSimulator::refusals = 0;
float ConsentSimulator::updateSeconds = 0.2f;
float ConsentSimulator::loadSeconds = 0.2f;
float ConsentSimulator::dismissSeconds = 2.0f;
ConsentStatus ConsentSimulator::status = ConsentStatus::Unknown;
bool ConsentSimulator::formFound = false;

// Defined for its initialiser, which registers the hook while the program's statics are set up.
const bool consentSimulatorReset = engine::Statics::Register([] { ConsentSimulator::Reset(); });

void ConsentSimulator::Record(const std::string& detail) {
    // A queued write runs after this call has returned, so the lambda takes its own copy of
    // `detail`.
    if (engine::MainThreadQueue::IsMainThread())
        engine::Transcript::Write("consent", detail);
    else
        engine::MainThreadQueue::Post([detail] { engine::Transcript::Write("consent", detail); });
}

void ConsentSimulator::Reset() {
    required = false;
    formAvailable = true;
    updateError.reset();
    loadError.reset();
    showError.reset();
    refusals = 0;
    updateSeconds = 0.2f;
    loadSeconds = 0.2f;
    dismissSeconds = 2.0f;
    status = ConsentStatus::Unknown;
    formFound = false;
}

}  // namespace sdk
