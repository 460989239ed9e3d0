#pragma once

#include <string>

namespace testing_support {

/// What a finished command printed, stdout and stderr together, and how it ended.
struct CommandRun {
    int status = -1;  ///< the exit status, or -1 when it could not start or died of a signal
    std::string out;
};

/// Runs a shell command to its end, with its stderr merged into the output.
CommandRun RunCommand(const std::string& command);

#ifdef PARKING_GAME_BIN
// Only the test programs know where the game was built, so this stays out of the support library.
/// Runs the built game with these arguments (as a shell would split them).
inline CommandRun RunGame(const std::string& arguments) {
    return RunCommand(std::string(PARKING_GAME_BIN) + " " + arguments);
}
#endif

}  // namespace testing_support
