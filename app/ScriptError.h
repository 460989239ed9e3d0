#pragma once

#include <stdexcept>
#include <string>

#include "app/ExitCode.h"

namespace app {

/// Why a play-script line could not be parsed or run: bad input (exit 2) or a failed check (exit 3).
///
/// Actions throw it with the bare reason; the script runner adds the file, line and line text.
class ScriptError : public std::runtime_error {
public:
    ScriptError(ExitCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

    /// A malformed line, an unknown object or an operation that does not exist.
    static ScriptError BadInput(const std::string& message) { return {ExitCode::BadInput, message}; }
    /// A check that did not hold, a button that could not be pressed, a wait that timed out.
    static ScriptError CheckFailed(const std::string& message) { return {ExitCode::CheckFailed, message}; }

    ExitCode code() const { return code_; }

private:
    ExitCode code_;
};

}  // namespace app
