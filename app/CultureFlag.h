#pragma once

namespace CLI {
class App;
}

namespace app {

/// `--culture NAME`: the culture of the game's number and date texts (en-US unless given), one of the
/// engine's cultures. An unknown name or an empty one is bad input.
class CultureFlag {
public:
    /// Adds the option to a group of the command line.
    static void Declare(CLI::App& group);
    /// Makes the chosen culture the current one.
    static void Apply();
};

}  // namespace app
