#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace app_tests {

/// Runs the built parking-game binary as a child process and collects what it printed.
class GameProcess {
public:
    /// The outcome of one finished run.
    struct Result {
        int exitCode = -1;  ///< the exit status, or -1 when the process died of a signal
        std::string out;
        std::string err;
    };

    /// Runs the binary with these arguments to the end (stdin is empty).
    static Result Run(const std::vector<std::string>& args);

    /// Starts the binary without waiting; Finish or Signal later.
    explicit GameProcess(const std::vector<std::string>& args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// What the process has written to stdout so far.
    std::string OutputSoFar() const;
    /// Sends a signal to the process.
    void Signal(int signal) const;
    /// True once the process has ended; Finish still collects it.
    bool Ended() const;
    /// Waits for the end and collects the output.
    Result Finish();

private:
    testing_support::TempDir dir_;  ///< holds what the process writes
    int pid_ = -1;
};

}  // namespace app_tests
