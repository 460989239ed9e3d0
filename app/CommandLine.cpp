#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <vector>

namespace app {

namespace {

struct Extension {
    std::string name;
    std::function<void(CLI::App&)> declare;
    std::function<void()> apply;
};

std::vector<Extension>& Extensions() {
    static std::vector<Extension> extensions;
    return extensions;
}

}  // namespace

void CommandLine::AddExtension(const std::string& name, std::function<void(CLI::App&)> declare,
                               std::function<void()> apply) {
    auto& extensions = Extensions();
    for (auto& e : extensions)
        if (e.name == name) {
            e.declare = std::move(declare);
            e.apply = std::move(apply);
            return;
        }
    extensions.push_back({name, std::move(declare), std::move(apply)});
}

void CommandLine::ApplyExtensions() {
    for (const auto& e : Extensions())
        if (e.apply) e.apply();
}

void CommandLine::ClearExtensions() {
    Extensions().clear();
}

std::filesystem::path CommandLine::DefaultDataDir() {
    // An XDG variable that is empty or relative is to be ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME");
        xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "parking-game";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "parking-game";
    return {};
}

CommandLine::CommandLine()
    : cli_(std::make_unique<CLI::App>("A car-parking game, run headless.", "parking-game")) {
    Declare();
}

CommandLine::~CommandLine() = default;

void CommandLine::Declare() {
    CLI::App& app = *cli_;
    app.add_option("--data-dir", dataDir_, "The data folder (the preference store prefs.db lives there)")
        ->type_name("DIR");
    app.add_option("--scene", run_.scene, "Start in this scene instead of the first of the build order")
        ->type_name("NAME");
    app.add_option("--seed", seed_, "Seed of the game's random numbers")->type_name("N");
    app.add_option("--script", script_, "A play script of timed actions and checks")->type_name("FILE");
    app.add_option("--seconds", seconds_, "Stop after this many seconds of game time")
        ->type_name("S")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--frame-rate", run_.frameRate, "Frames per game second")
        ->type_name("HZ")
        ->capture_default_str()
        ->check(CLI::Range(1.0, 1000.0));
    app.add_flag("--realtime", run_.realtime, "Pace frames to the wall clock, for a person watching");
    app.add_flag("--quiet", run_.quiet, "No transcript on stdout (errors still go to stderr)");

    CLI::App* prefs = app.add_subcommand("prefs", "Read and write the preference store of the data folder");
    prefs->require_subcommand(1);
    prefs->fallthrough();
    prefs->add_subcommand("list", "One line a key: key, type and value, separated by tabs")
        ->fallthrough()
        ->callback([this] { prefs_.action = PrefsRequest::Action::List; });
    CLI::App* get = prefs->add_subcommand("get", "Print the value of a key")->fallthrough();
    get->add_option("KEY", prefs_.key, "The key")->required();
    get->callback([this] { prefs_.action = PrefsRequest::Action::Get; });
    CLI::App* set = prefs->add_subcommand("set", "Store a value under a key")->fallthrough();
    set->add_option("KEY", prefs_.key, "The key")->required();
    set->add_option("VALUE", prefs_.value, "The value")->required();
    set->add_option("--type", prefs_.type, "The value's type")
        ->capture_default_str()
        ->check(CLI::IsMember({"int", "float", "string"}));
    set->callback([this] { prefs_.action = PrefsRequest::Action::Set; });
    CLI::App* del = prefs->add_subcommand("delete", "Remove a key")->fallthrough();
    del->add_option("KEY", prefs_.key, "The key")->required();
    del->callback([this] { prefs_.action = PrefsRequest::Action::Delete; });

    for (const auto& e : Extensions())
        if (e.declare) e.declare(*app.add_option_group(e.name));
}

std::optional<ExitCode> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        cli_->parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        cli_->exit(e);
        return ExitCode::Done;
    } catch (const CLI::CallForAllHelp& e) {
        cli_->exit(e);
        return ExitCode::Done;
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) {
            cli_->exit(e);
            return ExitCode::Done;
        }
        std::cerr << "parking-game: " << e.what() << "\nRun with --help for more information.\n";
        return ExitCode::BadInput;
    }
    command_ = cli_->got_subcommand("prefs") ? Command::Prefs : Command::Run;
    run_.dataDir = dataDir_.empty() ? DefaultDataDir() : std::filesystem::path(dataDir_);
    prefs_.dataDir = run_.dataDir;
    run_.script = script_;
    if (cli_->count("--seed") > 0) run_.seed = seed_;
    if (cli_->count("--seconds") > 0) run_.seconds = seconds_;
    return std::nullopt;
}

}  // namespace app
