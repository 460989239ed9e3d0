/*
 * Filters named events and writes those that pass to the transcript. LogEvent brings the event to
 * the main thread, Send decides there whether it leaves, and the state behind S() holds the
 * switches and the kept names.
 */
#include "sdk/firebase/FirebaseAnalytics.h"

#include "engine/MainThreadQueue.h"
#include "engine/Statics.h"
#include "engine/Transcript.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace sdk {

namespace {
struct State {
    bool collection = true;
    bool keep = true;
    std::vector<std::string> sent;
};
// Built on first use, so a call from another file's static initialiser finds it ready.
State& S() {
    static State state;
    return state;
}
const bool analyticsReset = engine::Statics::Register([] { FirebaseAnalytics::Reset(); });

// The conditions are tested when the event is handled: one queued from another thread while
// collection was on is dropped if collection is off when the queue runs.
void Send(const std::string& name) {
    // Without its platform libraries the service cannot send anything: the event is lost.
    if (FirebaseSimulator::dependencyStatus != DependencyStatus::Available || !S().collection) return;
    if (S().keep) S().sent.push_back(name);
    engine::Transcript::Write("event", name);
}
}  // namespace

void FirebaseAnalytics::LogEvent(const std::string& name) {
    if (engine::MainThreadQueue::IsMainThread())
        Send(name);
    else
        engine::MainThreadQueue::Post([name] { Send(name); });
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    S().collection = enabled;
}
bool FirebaseAnalytics::CollectionEnabled() {
    return S().collection;
}
const std::vector<std::string>& FirebaseAnalytics::SentEvents() {
    return S().sent;
}
void FirebaseAnalytics::KeepSentEvents(bool keep) {
    // Switching this off stops further storing but leaves the names already kept.
    S().keep = keep;
}

void FirebaseAnalytics::Reset() {
    S().collection = true;
    S().keep = true;
    S().sent.clear();
}

}  // namespace sdk
