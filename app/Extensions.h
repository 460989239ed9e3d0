#pragma once

namespace app {

/// The one place where the other layers' command-line flags (CommandLine::AddExtension) and play-script
/// verbs (ScriptActions::Register) are added, before the command line is parsed.
class Extensions {
public:
    /// Adds every extension; safe to call more than once.
    static void RegisterAll();
};

}  // namespace app
