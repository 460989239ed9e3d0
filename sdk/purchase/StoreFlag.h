#pragma once

namespace CLI {
class App;
}

namespace sdk {

/// The command line's `--store approve|cancel|fail`: what the simulated store answers to every purchase.
class StoreFlag {
public:
    /// Adds the option to a command line (default approve); a value outside the three is refused there.
    static void Declare(CLI::App& app);
    /// Hands the parsed value to the store (after the engine's reset, before the first scene).
    static void Apply();
};

}  // namespace sdk
