#include "app/ScriptRunner.h"

#include <exception>

#include "app/InputEcho.h"
#include "app/ScriptError.h"
#include "engine/Application.h"

namespace app {

ScriptRunner::ScriptRunner(PlayScript script) : script_(std::move(script)) {}

void ScriptRunner::BeforeFrame() {
    auto& lines = script_.lines();
    while (!failed_ && next_ < lines.size() && !engine::Application::isQuitting) {
        if (stop_ && stop_()) return;
        PlayScript::Line& line = lines[next_];
        try {
            started_ = true;
            if (!line.step()) return;
        } catch (const ScriptError& e) {
            Fail(line, e.code(), InputEcho::Message(e.what()));
            return;
        } catch (const std::exception& e) {
            // Game code that throws from inside a click is the game's fault, not the script's.
            Fail(line, ExitCode::Failure, "unexpected error: " + InputEcho::Message(e.what()));
            return;
        } catch (...) {
            Fail(line, ExitCode::Failure, "unexpected error: an exception of unknown type");
            return;
        }
        started_ = false;
        ++next_;
    }
}

void ScriptRunner::GameEnded() {
    if (failed_ || finished()) return;
    Fail(script_.lines()[next_], ExitCode::CheckFailed,
         started_ ? "cut short: the game quit before the line was done" : "not run: the game quit before it");
}

// The place of the line is put into words only here: a line that waits is asked again every frame.
void ScriptRunner::Fail(const PlayScript::Line& line, ExitCode code, const std::string& reason) {
    failed_ = true;
    code_ = code;
    error_ = script_.fileName() + ":" + std::to_string(line.number) + ": " + InputEcho::Text(line.text) +
             ": " + reason;
}

}  // namespace app
