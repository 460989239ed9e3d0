/*
 * Sends each log line through one private Write, which stores it when capture is on and hands it
 * to the listeners. The state lives in a single DebugState guarded by its mutex, and the public
 * methods that change the listeners or the capture take that lock. The switch is tested before
 * Write, so lines it holds back reach neither the capture nor a listener.
 */
#include "engine/Debug.h"

#include <mutex>
#include <utility>

namespace engine {

namespace {
struct DebugState {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Listener>> listeners;
    int nextId = 1;
    bool capturing = false;
    std::vector<Debug::Entry> captured;
};
DebugState& State() {
    // Built on first use, so logging from another file's static initialiser finds it ready.
    static DebugState state;
    return state;
}
}  // namespace

bool Debug::logEnabled = true;

void Debug::Log(const std::string& message) {
    if (logEnabled) Write(LogType::Log, message);
}
void Debug::LogWarning(const std::string& message) {
    if (logEnabled) Write(LogType::Warning, message);
}
void Debug::LogError(const std::string& message) {
    if (logEnabled) Write(LogType::Error, message);
}
void Debug::LogException(const std::string& message) {
    Write(LogType::Exception, message);
}

int Debug::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Reset leaves nextId alone, so an id kept from before a Reset can't remove a listener added
    // after it.
    const int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Debug::StartCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Lines from an earlier capture are kept; ClearCapture drops them.
    s.capturing = true;
}

const std::vector<Debug::Entry>& Debug::Captured() {
    return State().captured;
}

bool Debug::CapturedContains(const std::string& text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);  // service threads may log while a test reads
    for (const auto& entry : s.captured)
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

void Debug::ClearCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captured.clear();
}

void Debug::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    logEnabled = true;
    s.listeners.clear();
    s.capturing = false;
    s.captured.clear();
}

void Debug::Write(LogType type, const std::string& message) {
    auto& s = State();
    // A copy, so listeners may be added or removed during the calls; one removed after the copy
    // still gets this line.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.capturing) s.captured.push_back({type, message});
        for (const auto& [id, listener] : s.listeners) listeners.push_back(listener);
    }
    // Listeners run outside the lock so that one may write to the log itself.
    for (const auto& listener : listeners) listener(type, message);
}

}  // namespace engine
