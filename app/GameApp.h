#pragma once

namespace app {

/// The executable as a whole: reads the command line and runs the game or a `prefs` subcommand.
class GameApp {
public:
    /// What main does; returns the process exit code.
    static int Main(int argc, const char* const* argv);
};

}  // namespace app
