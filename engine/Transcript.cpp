/*
 * Sends each line to the kept list, while capturing, and to the listeners, all held in one state
 * object. That state has no lock: Write moves itself to the main thread, but the other methods
 * make no such check and belong there already.
 */
#include "engine/Transcript.h"

#include <fmt/format.h>

#include <utility>

#include "engine/MainThreadQueue.h"
#include "engine/Time.h"

namespace engine {

namespace {
struct TranscriptState {
    std::vector<std::pair<int, Transcript::Listener>> listeners;
    int nextId = 1;
    bool capturing = false;
    std::vector<Transcript::Line> lines;
};
TranscriptState& T() {
    static TranscriptState state;
    return state;
}
}  // namespace

std::string Transcript::Line::Text() const {
    return fmt::format("{:.2f} {} {}", time, kind, detail);
}

void Transcript::Write(const std::string& kind, const std::string& detail) {
    // A line written from another thread is handed to the main thread, where every listener runs.
    if (!MainThreadQueue::IsMainThread()) {
        // The strings are captured by copy because the caller's may be gone when this runs. The
        // line gets its time then, not now.
        MainThreadQueue::Post([kind, detail] { Write(kind, detail); });
        return;
    }
    auto& t = T();
    const Line line{Time::realtimeSinceStartup, kind, detail};
    if (t.capturing) t.lines.push_back(line);
    // Calling a copy lets a listener add or remove listeners; one removed midway still gets this
    // line.
    const auto listeners = t.listeners;
    for (const auto& [id, listener] : listeners) listener(line);
}

int Transcript::AddListener(Listener listener) {
    auto& t = T();
    t.listeners.emplace_back(t.nextId, std::move(listener));
    // Ids start at 1 and go on counting through Reset, so an old id cannot remove a newer
    // listener.
    return t.nextId++;
}

void Transcript::RemoveListener(int id) {
    std::erase_if(T().listeners, [id](const auto& e) { return e.first == id; });
}

void Transcript::StartCapture() {
    T().capturing = true;
}
const std::vector<Transcript::Line>& Transcript::Captured() {
    return T().lines;
}

bool Transcript::Contains(const std::string& kind, const std::string& detail, bool prefix) {
    for (const auto& line : T().lines) {
        if (line.kind != kind) continue;
        // With prefix, "level_1" also finds "level_12"; an empty prefix finds any line of the
        // kind.
        if (prefix ? line.detail.rfind(detail, 0) == 0 : line.detail == detail) return true;
    }
    return false;
}

void Transcript::Reset() {
    auto& t = T();
    t.listeners.clear();
    t.capturing = false;
    t.lines.clear();
}

}  // namespace engine
