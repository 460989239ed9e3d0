#pragma once

namespace app {

/// What the process reports to its caller.
enum class ExitCode : int {
    Done = 0,         ///< the run or command finished
    Failure = 1,      ///< something outside the caller's control went wrong (an unexpected exception)
    BadInput = 2,     ///< an unknown flag, an unreadable or malformed script, an unknown object or operation
    CheckFailed = 3,  ///< an expect line of the play script did not hold
};

/// The number main returns for an exit code.
constexpr int ToInt(ExitCode code) {
    return static_cast<int>(code);
}

}  // namespace app
