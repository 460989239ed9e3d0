#pragma once

namespace app {

/// The play-script verbs the executable always has: waits, clicks and presses, keys and the pointer,
/// application notices, reachability, and the expect checks.
class BuiltinActions {
public:
    /// Adds every built-in verb to ScriptActions.
    static void RegisterAll();
};

}  // namespace app
