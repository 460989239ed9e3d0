#pragma once

#include <cstdio>
#include <memory>

#include "app/TranscriptIndex.h"

namespace app {

/// The run's transcript: feeds scene changes, preference writes and log lines into engine::Transcript,
/// keeps what the play script's checks ask of the lines (a TranscriptIndex, not the lines) and prints each
/// on stdout as it happens. Everything it hooks is unhooked when it goes.
class RunTranscript {
public:
    /// Hooks in; with `quiet` nothing is printed; with `keepLines` the lines are indexed for the checks.
    RunTranscript(bool quiet, bool keepLines, std::FILE* out = stdout);
    ~RunTranscript();
    RunTranscript(const RunTranscript&) = delete;
    RunTranscript& operator=(const RunTranscript&) = delete;

private:
    std::unique_ptr<TranscriptIndex> index_;
    int indexListener_ = 0;
    int transcriptListener_ = 0;
    int debugListener_ = 0;
    int sceneListener_ = 0;
};

}  // namespace app
