#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ExitCode.h"
#include "app/PrefsRequest.h"
#include "app/RunOptions.h"

namespace CLI {
class App;
}

namespace app {

/// The executable's command line: the run's flags, the `prefs` subcommands, and flags other layers add.
///
/// A layer that needs flags of its own (service settings such as `--ads no-fill`) adds an extension
/// before the command line is built: `declare` puts its options into their own group, `apply` makes
/// them take effect once the engine and the store are set up and before the first scene loads.
class CommandLine {
public:
    /// Which work the command line asks for.
    enum class Command { Run, Prefs };

    /// Adds (or replaces, by name) a group of flags; see the class comment.
    static void AddExtension(const std::string& name, std::function<void(CLI::App&)> declare,
                             std::function<void()> apply);
    /// Runs every extension's apply, in the order they were added.
    static void ApplyExtensions();
    /// Forgets every extension (tests).
    static void ClearExtensions();

    /// $XDG_DATA_HOME/parking-game, else ~/.local/share/parking-game; empty when neither is known.
    static std::filesystem::path DefaultDataDir();

    CommandLine();
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// Parses the arguments. An exit code when the process should end now (help printed: Done; an
    /// unknown flag or bad value, reported on stderr: BadInput); nothing when there is work to do.
    std::optional<ExitCode> Parse(int argc, const char* const* argv);

    Command command() const { return command_; }
    const RunOptions& run() const { return run_; }
    const PrefsRequest& prefs() const { return prefs_; }

private:
    void Declare();
    /// Turns the flags' texts into checked values; throws CLI::ValidationError for a bad one.
    void CheckValues();

    std::unique_ptr<CLI::App> cli_;
    Command command_ = Command::Run;
    RunOptions run_;
    PrefsRequest prefs_;
    std::string dataDir_;
    std::string script_;
    std::string seed_;
    std::string seconds_;
    std::string frameRate_;
    std::string clock_;
};

}  // namespace app
