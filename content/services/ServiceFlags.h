#pragma once

namespace CLI {
class App;
}

namespace content {

/// The command-line choices for the service stand-ins: `--ads`, `--ad-viewer`, `--remote-switch`,
/// `--analytics-deps`, `--consent` and `--ad-adapters`.
///
/// Wire them once with `app::CommandLine::AddExtension("Services", ServiceFlags::Declare,
/// ServiceFlags::Apply)`. The defaults: ads fill after half a second, the user watches each ad to its end,
/// the remote switch is on, analytics can run, consent is not required, one adapter is ready.
class ServiceFlags {
public:
    /// Adds the options to a group of the command line.
    static void Declare(CLI::App& group);
    /// Sets the stand-ins as the parsed options say (after the engine is set up, before the first scene).
    static void Apply();
};

}  // namespace content
