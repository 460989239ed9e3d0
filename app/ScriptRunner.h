#pragma once

#include <cstddef>
#include <string>

#include "app/ExitCode.h"
#include "app/PlayScript.h"

namespace app {

/// Plays a script against the running game: before each frame it runs lines until one must wait.
class ScriptRunner {
public:
    explicit ScriptRunner(PlayScript script);

    /// Runs lines in order until one waits for later frames, the last has run or one fails. A game that is
    /// quitting takes no more lines.
    void BeforeFrame();
    /// The game ended (it quit) before every line ran: the run fails naming the first line that did not run
    /// to its end. Does nothing once every line has run or one has failed.
    void GameEnded();
    /// True once every line has run.
    bool finished() const { return next_ >= script_.lines().size(); }
    /// True once a line has failed; the run should end with exitCode() and show error().
    bool failed() const { return failed_; }
    ExitCode exitCode() const { return code_; }
    /// "FILE:LINE: TEXT: reason" of the failed line.
    const std::string& error() const { return error_; }

private:
    PlayScript script_;
    std::size_t next_ = 0;
    bool started_ = false;  // the line at next_ has begun and waits for later frames
    bool failed_ = false;
    ExitCode code_ = ExitCode::Done;
    std::string error_;
};

}  // namespace app
