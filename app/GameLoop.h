#pragma once

#include "app/ExitCode.h"
#include "app/RunOptions.h"

namespace app {

/// One run of the game: checks the input, sets up the engine and the store, plays frames until the
/// script, the time limit, the game or a signal ends the run, and then shuts down cleanly.
///
/// Everything that can be refused (script, scene name, data folder) is checked before the data folder is
/// touched; every ending after that sends the quit notices, unloads the scenes and closes the store.
class GameLoop {
public:
    explicit GameLoop(RunOptions options);

    /// Runs to the end and tells how it went; messages go to stderr.
    ExitCode Run();

private:
    ExitCode Play();

    RunOptions options_;
};

}  // namespace app
