// The command line in-process: flags that other layers add, and where the data folder defaults to.
#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

#include <cstdlib>

#include "app/CommandLine.h"

namespace app_tests {
namespace {

using app::CommandLine;
using app::ExitCode;

// Puts a program name first, because argument parsers treat argv[0] as the program and not as a
// flag. The vector is a copy, so the caller's list is unchanged.
std::optional<ExitCode> Parse(CommandLine& commandLine, std::vector<const char*> args) {
    args.insert(args.begin(), "parking-game");
    return commandLine.Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ExtensionsAddFlagsThatApplyBeforeTheGameStarts) {
    // Static, so that the captureless lambda below can name it; the option writes its parsed value
    // here.
    static std::string fill = "fill";
    std::string applied;
    CommandLine::AddExtension(
        "Ads",
        [](CLI::App& group) {
            group.add_option("--ads", fill)->check(CLI::IsMember({"fill", "no-fill"}));
        },
        [&] { applied = fill; });
    {
        CommandLine commandLine;
        EXPECT_EQ(Parse(commandLine, {"--ads", "no-fill", "--seconds", "2"}), std::nullopt);
        EXPECT_EQ(commandLine.run().seconds, 2.0);
        EXPECT_EQ(applied, "");  // parsing alone changes nothing
        CommandLine::ApplyExtensions();
        EXPECT_EQ(applied, "no-fill");
    }
    {
        CommandLine commandLine;
        EXPECT_EQ(Parse(commandLine, {"--ads", "sometimes"}), ExitCode::BadInput);
    }
    // The extension's second lambda refers to the local variable applied, so it must be gone
    // before this test returns. Without the extension, even the valid "--ads fill" is an unknown
    // flag.
    CommandLine::ClearExtensions();
    CommandLine commandLine;
    EXPECT_EQ(Parse(commandLine, {"--ads", "fill"}), ExitCode::BadInput);
}

TEST(CommandLine, DataFolderFollowsTheBaseDirectoryRules) {
    const char* home = std::getenv("HOME");
    // The values are copied before any setenv call, which may invalidate the pointers getenv
    // returned.
    const std::string savedHome = home ? home : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg ? xdg : "";

    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data/ann", 1);
    EXPECT_EQ(CommandLine::DefaultDataDir(), "/data/ann/parking-game");
    setenv("XDG_DATA_HOME", "relative/path", 1);  // to be ignored, as an unset one
    EXPECT_EQ(CommandLine::DefaultDataDir(), "/home/ann/.local/share/parking-game");
    unsetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset, the prefs command must arrive at the same default folder under
    // HOME.
    CommandLine commandLine;
    EXPECT_EQ(Parse(commandLine, {"prefs", "list"}), std::nullopt);
    EXPECT_EQ(commandLine.command(), CommandLine::Command::Prefs);
    EXPECT_EQ(commandLine.prefs().dataDir, "/home/ann/.local/share/parking-game");

    setenv("HOME", savedHome.c_str(), 1);
    // The variable is already unset here, so it is put back only if it existed before the test.
    if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
}  // namespace app_tests
