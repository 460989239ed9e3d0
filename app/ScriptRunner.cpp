#include "app/ScriptRunner.h"

#include <exception>

#include "app/InputEcho.h"
#include "app/ScriptError.h"

namespace app {

ScriptRunner::ScriptRunner(PlayScript script) : script_(std::move(script)) {}

void ScriptRunner::BeforeFrame() {
    auto& lines = script_.lines();
    while (!failed_ && next_ < lines.size()) {
        PlayScript::Line& line = lines[next_];
        const std::string where =
            script_.fileName() + ":" + std::to_string(line.number) + ": " + InputEcho::Text(line.text) + ": ";
        try {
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
        ++next_;
    }
}

}  // namespace app
