#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "app/ExitCode.h"
#include "app/PlayScript.h"

namespace app {

/// Plays a script against the running game: before each frame it runs lines until one must wait.
class ScriptRunner {
public:
    explicit ScriptRunner(PlayScript script);

    /// Runs lines in order until one waits for later frames, the last has run, one fails or a stop is asked.
    /// A game that is quitting takes no more lines.
    void BeforeFrame();
    /// The game ended (it quit) before every line ran: the run fails naming the first line that did not run
    /// to its end. Does nothing once every line has run or one has failed.
    void GameEnded();
    /// Asked before each line: once it answers true no further line runs, so that a stop is not held up by
    /// a long run of lines without a wait.
    void StopWhen(std::function<bool()> stop) { stop_ = std::move(stop); }
    /// True once every line has run.
    bool finished() const { return next_ >= script_.lines().size(); }
    /// True once a line has failed; the run should end with exitCode() and show error().
    bool failed() const { return failed_; }
    ExitCode exitCode() const { return code_; }
    /// "FILE:LINE: TEXT: reason" of the failed line.
    const std::string& error() const { return error_; }

private:
    void Fail(const PlayScript::Line& line, ExitCode code, const std::string& reason);

    PlayScript script_;
    std::function<bool()> stop_;
    std::size_t next_ = 0;
    bool started_ = false;  // the line at next_ has begun and waits for later frames
    bool failed_ = false;
    ExitCode code_ = ExitCode::Done;
    std::string error_;
};

}  // namespace app
