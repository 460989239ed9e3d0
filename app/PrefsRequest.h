#pragma once

#include <filesystem>
#include <string>

namespace app {

/// One `prefs` subcommand as the command line gave it.
struct PrefsRequest {
    enum class Action { List, Get, Set, Delete };
    Action action = Action::List;
    std::filesystem::path dataDir;
    std::string key;
    std::string value;
    std::string type = "int";  ///< for Set: int, float or string
};

}  // namespace app
