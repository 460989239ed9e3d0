/*
 * Turns argv into a checked request, either a game run or a preference-store command. The
 * constructor declares the options on a CLI11 app, and extensions put theirs in at that moment, so
 * one added later does not reach a CommandLine that already exists. Parse lets CLI11 fill the
 * bound members, then CheckValues converts the flag texts into typed values, and after both
 * succeed the command, data folder and script are set. The extension list is shared by the whole
 * process, and ApplyExtensions walks it in a separate call that Parse does not make.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/InputEcho.h"
#include "app/ScriptArgs.h"

namespace app {

namespace {

// The declare function gets the main app and apply gets nothing, so what the flags set has to live
// where both can reach it. Either one may be empty and is then skipped.
struct Extension {
    std::string name;
    std::function<void(CLI::App&)> declare;
    std::function<void()> apply;
};

// A function-local static is built on first use, so adding an extension does not depend on the
// order in which files initialise their globals.
std::vector<Extension>& Extensions() {
    static std::vector<Extension> extensions;
    return extensions;
}

// A bad value of one of our own flags, reported like CLI11's own errors.
class BadValue : public CLI::ValidationError {
public:
    BadValue(const std::string& flag, const std::string& value, const std::string& reason)
        : CLI::ValidationError(flag, "'" + InputEcho::Text(value) + "' " + reason) {}
};

// A number of seconds or frames: finite and inside [min, max], or the flag is refused.
double NumberIn(const std::string& flag, const std::string& text, double min, double max) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars ignores the locale and accepts no leading space or plus sign. It stops at the
    // first character it cannot use: "30s" gives 30 with ptr on the s, so the comparison with end
    // refuses it.
    const auto result = std::from_chars(begin, end, value);
    const std::string range = "from " + InputEcho::Number(min) + " to " + InputEcho::Number(max);
    // NaN fails the range test too: no comparison holds for it.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !(value >= min && value <= max))
        throw BadValue(flag, text, "is not a number " + range);
    return value;
}

// Flags whose empty value would quietly mean something else (no script, the user's real data folder).
void RefuseEmpty(const CLI::App& app,
                 std::initializer_list<std::pair<const char*, const std::string*>> flags) {
    // The count tells a flag given with an empty value from one not given at all, whose string is
    // empty too.
    for (const auto& [flag, value] : flags)
        if (app.count(flag) > 0 && value->empty()) throw CLI::ValidationError(flag, "an empty value");
}

// "YYYY-MM-DDTHH:MM:SS", a local time of the calendar.
engine::DateTime ClockStart(const std::string& text) {
    // In the shape, d stands for any digit and every other character for itself.
    constexpr const char* kShape = "dddd-dd-ddTdd:dd:dd";
    // A wrong length ends the loop before its first step, so both texts are indexed only within
    // their bounds.
    bool shaped = text.size() == std::char_traits<char>::length(kShape);
    for (std::size_t i = 0; shaped && i < text.size(); ++i)
        shaped = kShape[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == kShape[i];
    if (!shaped) throw BadValue("--clock", text, "is not a time YYYY-MM-DDTHH:MM:SS");
    // stoi cannot throw here: the shape has left only digits at these places, at most four of
    // them.
    const auto part = [&](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
    const int year = part(0, 4), month = part(5, 2), day = part(8, 2);
    const int hour = part(11, 2), minute = part(14, 2), second = part(17, 2);
    // The month is tested before DaysInMonth is asked, so that call only gets 1 to 12. 2023-02-29
    // has the right shape but is refused here, its day being above 28. The time parts need no
    // lower bound because digits alone cannot make a negative number.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        throw BadValue("--clock", text, "is not a date and time of the calendar");
    return engine::DateTime(year, month, day, hour, minute, second);
}

}  // namespace

void CommandLine::AddExtension(const std::string& name, std::function<void(CLI::App&)> declare,
                               std::function<void()> apply) {
    auto& extensions = Extensions();
    // Replacing in place keeps the extension's position, and with it the order of declaring and
    // applying.
    for (auto& e : extensions)
        if (e.name == name) {
            e.declare = std::move(declare);
            e.apply = std::move(apply);
            return;
        }
    extensions.push_back({name, std::move(declare), std::move(apply)});
}

// An apply runs whether or not its flags were given, so it must cope with their defaults.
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
    // With HOME=/home/player the result is /home/player/.local/share/parking-game.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "parking-game";
    return {};
}

CommandLine::CommandLine()
    : cli_(std::make_unique<CLI::App>("A car-parking game, run headless.", "parking-game")) {
    Declare();
}

// Defined here because the header only forward-declares CLI::App, and unique_ptr needs the
// complete type to delete it.
CommandLine::~CommandLine() = default;

// Options bind to members by reference and the callbacks capture this, so the object must stay
// where it was built. Numbers are bound as strings so that CheckValues decides what is accepted
// and how a refusal reads.
void CommandLine::Declare() {
    CLI::App& app = *cli_;
    app.add_option("--data-dir", dataDir_, "The data folder (the preference store prefs.db lives there)")
        ->type_name("DIR");
    app.add_option("--scene", run_.scene, "Start in this scene instead of the first of the build order")
        ->type_name("NAME");
    app.add_option("--seed", seed_, "Seed of the game's random numbers (0 to 4294967295)")->type_name("N");
    app.add_option("--script", script_, "A play script of timed actions and checks")->type_name("FILE");
    app.add_option("--seconds", seconds_, "Stop after this many seconds of game time")->type_name("S");
    // The default_str is help text only: without the flag frameRate_ stays empty and
    // run_.frameRate keeps its own default.
    app.add_option("--frame-rate", frameRate_, "Frames per game second (1 to 1000)")
        ->type_name("HZ")
        ->default_str("60");
    app.add_option("--clock", clock_, "Start the game's local clock at this time; it runs with game time")
        ->type_name("YYYY-MM-DDTHH:MM:SS");
    app.add_flag("--realtime", run_.realtime, "Pace frames to the wall clock, for a person watching");
    app.add_flag("--quiet", run_.quiet, "No transcript on stdout (errors still go to stderr)");

    CLI::App* prefs = app.add_subcommand("prefs", "Read and write the preference store of the data folder");
    // Exactly one subcommand is required, so a bare "prefs" is an error.
    prefs->require_subcommand(1);
    // Fallthrough hands an option the subcommand does not know to its parent. Both levels need it
    // for "prefs list --data-dir DIR" to reach the main app.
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

    // Each extension's flags go into the main app under a help heading of their own. Not an option group:
    // CLI11 gives groups an empty name, so an empty argument would be taken for one and never consumed.
    for (const auto& e : Extensions()) {
        if (!e.declare) continue;
        // New options are appended, so those from this index on belong to the extension. The first
        // extension sees 10, --help and the nine flags above, and two flags of its own land at 10
        // and 11. Only those still in CLI11's default group "Options" are moved, so a group the
        // extension chose itself is kept.
        const std::size_t before = app.get_options().size();
        e.declare(app);
        std::vector<CLI::Option*> options = app.get_options();
        for (std::size_t i = before; i < options.size(); ++i)
            if (options[i]->get_group() == "Options") options[i]->group(e.name);
    }
}

std::optional<ExitCode> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        cli_->parse(argc, argv);
        // Inside the try, so that a value refused here is reported just like an error of CLI11's
        // own.
        CheckValues();
    } catch (const CLI::CallForHelp& e) {
        cli_->exit(e);
        return ExitCode::Done;
    } catch (const CLI::CallForAllHelp& e) {
        cli_->exit(e);
        return ExitCode::Done;
    } catch (const CLI::ParseError& e) {
        // Other ParseErrors with exit code 0 are requests that succeeded, not mistakes, so CLI11
        // prints them and the process ends as Done.
        if (e.get_exit_code() == 0) {
            cli_->exit(e);
            return ExitCode::Done;
        }
        std::cerr << "parking-game: " << InputEcho::Message(e.what()) << " (see --help)\n";
        return ExitCode::BadInput;
    }
    command_ = cli_->got_subcommand("prefs") ? Command::Prefs : Command::Run;
    // An empty dataDir_ can only mean the flag was absent, since CheckValues has refused an empty
    // value. The default may itself be empty, and both requests then carry an empty path.
    run_.dataDir = dataDir_.empty() ? DefaultDataDir() : std::filesystem::path(dataDir_);
    prefs_.dataDir = run_.dataDir;
    run_.script = script_;
    return std::nullopt;
}

// A flag that was not given leaves its field in run_ untouched, so the defaults of RunOptions
// hold.
void CommandLine::CheckValues() {
    const CLI::App& app = *cli_;
    RefuseEmpty(app, {{"--data-dir", &dataDir_},
                      {"--scene", &run_.scene},
                      {"--script", &script_},
                      {"--seed", &seed_},
                      {"--seconds", &seconds_},
                      {"--frame-rate", &frameRate_},
                      {"--clock", &clock_}});
    if (app.count("--seed") > 0) {
        std::uint32_t seed = 0;
        // Parsing into an unsigned 32-bit value does the range check: "-1" is no match, 4294967296
        // is out of range, and "12x" stops before the end.
        const auto result = std::from_chars(seed_.data(), seed_.data() + seed_.size(), seed);
        if (result.ec != std::errc() || result.ptr != seed_.data() + seed_.size())
            throw BadValue("--seed", seed_, "is not a whole number from 0 to 4294967295");
        run_.seed = seed;
    }
    if (app.count("--seconds") > 0)
        run_.seconds = NumberIn("--seconds", seconds_, 0.0, ScriptArgs::kMaxSeconds);
    if (app.count("--frame-rate") > 0) run_.frameRate = NumberIn("--frame-rate", frameRate_, 1.0, 1000.0);
    if (app.count("--clock") > 0) run_.clock = ClockStart(clock_);
}

}  // namespace app
