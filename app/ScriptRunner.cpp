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
        PlayScript::Line& line = lines[next_];
        const std::string where =
            script_.fileName() + ":" + std::to_string(line.number) + ": " + InputEcho::Text(line.text) + ": ";
        try {
            started_ = true;
            if (!line.step()) return;
        } catch (const ScriptError& e) {
            failed_ = true;
            code_ = e.code();
            error_ = where + InputEcho::Message(e.what());
            return;
        } catch (const std::exception& e) {
            // Game code that throws from inside a click is the game's fault, not the script's.
            failed_ = true;
            code_ = ExitCode::Failure;
            error_ = where + "unexpected error: " + InputEcho::Message(e.what());
            return;
        } catch (...) {
            failed_ = true;
            code_ = ExitCode::Failure;
            error_ = where + "unexpected error: an exception of unknown type";
            return;
        }
        started_ = false;
        ++next_;
    }
}

void ScriptRunner::GameEnded() {
    if (failed_ || finished()) return;
    const PlayScript::Line& line = script_.lines()[next_];
    failed_ = true;
    code_ = ExitCode::CheckFailed;
    error_ =
        script_.fileName() + ":" + std::to_string(line.number) + ": " + InputEcho::Text(line.text) + ": " +
        (started_ ? "cut short: the game quit before the line was done" : "not run: the game quit before it");
}

}  // namespace app
