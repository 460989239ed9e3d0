/*
 * Feeds log messages, preference writes and scene changes into engine::Transcript and passes the
 * resulting lines on to an optional index and, unless quiet, to a stream. The constructor attaches
 * the transcript's consumers before its sources, and the destructor detaches the sources first, so
 * a line from these sources finds the consumers in place.
 */
#include "app/RunTranscript.h"

#include <string>

#include "engine/Debug.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Transcript.h"

namespace app {

namespace {

// One happening is one line, whatever a log message holds.
std::string OneLine(std::string text) {
    std::string out;
    out.reserve(text.size());
    // A message of "a", a newline and "b" comes out as the four characters a\nb.
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

void WriteLog(engine::LogType type, const std::string& message) {
    const bool error = type == engine::LogType::Error || type == engine::LogType::Exception;
    engine::Transcript::Write(error ? "error" : "log", message);
}

}  // namespace

RunTranscript::RunTranscript(bool quiet, bool keepLines, std::FILE* out) {
    if (keepLines) {
        index_ = std::make_unique<TranscriptIndex>();
        // The listener holds a bare pointer to the index; the destructor body removes it before
        // the member index_ is destroyed.
        indexListener_ = engine::Transcript::AddListener(
            [index = index_.get()](const engine::Transcript::Line& line) { index->Add(line); });
    }
    if (!quiet)
        transcriptListener_ = engine::Transcript::AddListener([out](const engine::Transcript::Line& line) {
            // The newline is added after OneLine, which would otherwise escape it.
            const std::string text = OneLine(line.Text()) + "\n";
            std::fwrite(text.data(), 1, text.size(), out);
            std::fflush(out);
        });
    // The posted task copies type and message, because it runs after this listener has returned.
    debugListener_ = engine::Debug::AddListener([](engine::LogType type, const std::string& message) {
        // The transcript belongs to the main thread; a line logged by a service thread waits for the next
        // frame.
        if (engine::MainThreadQueue::IsMainThread())
            WriteLog(type, message);
        else
            engine::MainThreadQueue::Post([type, message] { WriteLog(type, message); });
    });
    engine::PlayerPrefs::SetWriteObserver([](const std::string& key, const std::string& value) {
        engine::Transcript::Write("pref", key + "=" + value);
    });
    sceneListener_ =
        engine::SceneManager::activeSceneChanged.Add([](const std::string&, engine::Scene* scene) {
            engine::Transcript::Write("scene", scene ? scene->name() : "");
        });
}

RunTranscript::~RunTranscript() {
    engine::SceneManager::activeSceneChanged.Remove(sceneListener_);
    engine::PlayerPrefs::SetWriteObserver(nullptr);
    engine::Debug::RemoveListener(debugListener_);
    // Zero marks a listener that was never added, as in a quiet run.
    if (transcriptListener_ != 0) engine::Transcript::RemoveListener(transcriptListener_);
    if (indexListener_ != 0) engine::Transcript::RemoveListener(indexListener_);
}

}  // namespace app
