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
        long peakKilobytes = 0;  ///< with Launch::Measured: the most memory the game held at once
    };

    /// Where the child's stdout goes: a file read at the end, or a pipe that the test reads at its own pace
    /// (once the pipe is full the game waits in its next transcript line until the test reads on).
    enum class Output { File, Pipe };
    /// How the child is started. The kernel's peak resident set of a process counts the memory of the one
    /// that started it, so a game started straight from the test would report at least the test's own peak:
    /// Launch::Measured starts it from a small shell that leaves it to the test, and its peak is its own.
    enum class Launch { Direct, Measured };

    /// Runs the binary with these arguments to the end (stdin is empty).
    static Result Run(const std::vector<std::string>& args);

    /// Starts the binary without waiting; Finish or Signal later.
    explicit GameProcess(const std::vector<std::string>& args, Output output = Output::File,
                         Launch launch = Launch::Direct);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// What the process has written to stdout so far (Output::File).
    std::string OutputSoFar() const;
    /// Reads the pipe until what was read holds `text` or the pipe ends, and returns all read so far
    /// (Output::Pipe).
    const std::string& ReadUntil(const std::string& text);
    /// Sends a signal to the process.
    void Signal(int signal) const;
    /// True once the process has ended; Finish still collects it.
    bool Ended() const;
    /// Waits for the end (reading the rest of the pipe) and collects the output.
    Result Finish();

private:
    /// Reads one chunk of the pipe into piped_; false once the pipe has ended.
    bool ReadMore();

    testing_support::TempDir dir_;  ///< holds what the process writes
    Output output_;
    int pid_ = -1;
    int pipe_ = -1;      ///< the read end of the child's stdout with Output::Pipe
    std::string piped_;  ///< what was read from it so far
};

}  // namespace app_tests
