/*
 * Holds what the simulated services do and the values their server offers. The dependency check,
 * remote configuration and analytics consult these static settings, and a hook registered with
 * engine::Statics restores the defaults.
 */
#include "sdk/firebase/FirebaseSimulator.h"

#include <map>

#include "engine/MainThreadQueue.h"
#include "engine/Statics.h"
#include "engine/Transcript.h"

namespace sdk {

namespace {
std::map<std::string, bool>& Values() {
    static std::map<std::string, bool> values;
    return values;
}
}  // namespace

DependencyStatus FirebaseSimulator::dependencyStatus = DependencyStatus::Available;
FirebaseSimulator::Fetch FirebaseSimulator::fetch = FirebaseSimulator::Fetch::Success;
float FirebaseSimulator::checkSeconds = 0.05f;
float FirebaseSimulator::defaultsSeconds = 0.05f;
float FirebaseSimulator::fetchSeconds = 0.2f;
float FirebaseSimulator::activateSeconds = 0.05f;

const bool firebaseSimulatorReset = engine::Statics::Register([] { FirebaseSimulator::Reset(); });

void FirebaseSimulator::SetServerValue(const std::string& key, bool value) {
    Values()[key] = value;
}

void FirebaseSimulator::ClearServerValue(const std::string& key) {
    // Erasing differs from storing false: after the next fetch and activation, a missing key falls
    // back to its in-app default, while a stored false overrides it.
    Values().erase(key);
}

std::optional<bool> FirebaseSimulator::ServerValue(const std::string& key) {
    const auto& values = Values();
    if (auto it = values.find(key); it != values.end()) return it->second;
    return std::nullopt;
}

std::map<std::string, bool> FirebaseSimulator::ServerValues() {
    // The caller gets a copy, so values fetched earlier do not follow later changes on the server.
    return Values();
}

void FirebaseSimulator::Record(const std::string& detail) {
    // Main-thread lines are written at once and others when the queue runs, so transcript order
    // can differ from call order.
    if (engine::MainThreadQueue::IsMainThread())
        engine::Transcript::Write("remote", detail);
    else
        engine::MainThreadQueue::Post([detail] { engine::Transcript::Write("remote", detail); });
}

// These values repeat the initialisers above and must change with them.
void FirebaseSimulator::Reset() {
    dependencyStatus = DependencyStatus::Available;
    fetch = Fetch::Success;
    checkSeconds = 0.05f;
    defaultsSeconds = 0.05f;
    fetchSeconds = 0.2f;
    activateSeconds = 0.05f;
    Values().clear();
}

}  // namespace sdk
