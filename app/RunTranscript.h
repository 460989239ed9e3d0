#pragma once

#include <cstdio>

namespace app {

/// The run's transcript: feeds scene changes, preference writes and log lines into engine::Transcript,
/// keeps the lines for the play script's checks and prints each on stdout as it happens.
/// Everything it hooks is unhooked when it goes.
class RunTranscript {
public:
    /// Hooks in; with `quiet` nothing is printed; with `keepLines` every line stays in memory for checks.
    RunTranscript(bool quiet, bool keepLines, std::FILE* out = stdout);
    ~RunTranscript();
    RunTranscript(const RunTranscript&) = delete;
    RunTranscript& operator=(const RunTranscript&) = delete;

private:
    int transcriptListener_ = 0;
    int debugListener_ = 0;
    int sceneListener_ = 0;
};

}  // namespace app
