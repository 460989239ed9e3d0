#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace app {

/// How one run of the game goes, as the command line set it.
struct RunOptions {
    std::filesystem::path dataDir;          ///< the data folder: prefs.db lives here
    std::string scene;                      ///< the first scene; empty for build index 0
    std::optional<std::uint32_t> seed;      ///< the random seed, when given
    std::filesystem::path script;           ///< a play script; empty for none
    std::optional<double> seconds;          ///< stop after this much unscaled game time
    double frameRate = 60.0;                ///< frames per game second
    bool realtime = false;                  ///< pace frames to the wall clock
    bool quiet = false;                     ///< no transcript on stdout
    std::optional<engine::DateTime> clock;  ///< where the local clock starts; the wall clock when empty
};

}  // namespace app
