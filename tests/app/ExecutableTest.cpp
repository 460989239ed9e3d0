// The executable seen from outside: exit codes, messages, the transcript and the store it leaves behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <map>
#include <thread>

#include "tests/app/GameFolders.h"
#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace app_tests {

using testing_support::ReadFile;
using testing_support::TempDir;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The same script for whichever test wants a full playthrough; it is joined to the source root
// that the build passes in.
const std::string kDemo = std::string(SOURCE_ROOT) + "/content/scripts/demo.play";

// Every file of the data folder with its bytes, to show that nothing was touched.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
    // Names alone can serve as keys because the iterator does not descend into subfolders. Maps
    // compare by keys and contents, so an added, removed or altered file makes two snapshots
    // differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

class Executable : public GameFolders {};

// The second process shares only the data folder with the demo run, so the 1000 coins it prints
// must have reached the store on disk.
TEST_F(Executable, DemoPlaysAndPrintsTheTranscript) {
    const auto run = Game({"--script", kDemo});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, HasSubstr("0.00 scene Privacy\n"));
    EXPECT_THAT(run.out, HasSubstr(" pref FirstOpen=99\n"));
    EXPECT_THAT(run.out, HasSubstr(" scene Gameplay_Factory\n"));

    const auto get = Game({"prefs", "get", "coins"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "1000\n");
}

TEST_F(Executable, BadInputIsRefusedWithExitTwoAndTheStoreIsLeftAlone) {
    // Puts a value into the store first, so that the comparison in the loop has something to lose.
    ASSERT_EQ(Game({"prefs", "set", "coins", "750"}).exitCode, 0);
    const auto before = Snapshot(data.path());
    ASSERT_TRUE(before.count("prefs.db"));

    struct Case {
        std::vector<std::string> args;
        std::string script;  // written to test.play and passed with --script when not empty
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "", "--bogus"},
        {{"--frame-rate", "0"}, "", "--frame-rate"},
        {{"--scene", "Nowhere"}, "", "unknown scene 'Nowhere' (scenes: Privacy, Splash, Menu"},
        {{"--script", "/nonexistent/x.play"}, "", "/nonexistent/x.play: cannot read the play script"},
        {{}, "# fine\nwait 1\nwait soon\n", "test.play:3: wait soon: SECONDS is not a number"},
        {{}, "wait 1\njump 3\n", "test.play:2: jump 3: unknown verb 'jump'"},
        // Found only when the line runs, after the game started: still bad input, still nothing lost.
        {{}, "wait 0.1\nclick NoSuchButton\n", "test.play:2: click NoSuchButton: no object 'NoSuchButton'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // The script goes to the `files` folder, not the data folder, so writing it cannot change
        // the snapshot.
        if (!c.script.empty())
            args.insert(args.begin(), {"--script", files.Write("test.play", c.script).string()});
        const auto run = Game(args);
        EXPECT_EQ(run.exitCode, 2) << c.message << "\n" << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message));
        // The snapshot is taken once before the loop, so damage done by one case also shows in the
        // cases after it.
        EXPECT_EQ(Snapshot(data.path()), before) << c.message;
    }
}

TEST_F(Executable, FailedExpectExitsThreeWithExpectedAndFound) {
    const auto run = Play("click AcceptButton\nexpect pref FirstOpen 2\nexpect scene Privacy\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.err, HasSubstr(":2: expect pref FirstOpen 2: found 99"));
    // What the click wrote before the failed check is kept.
    EXPECT_EQ(Game({"prefs", "get", "FirstOpen"}).out, "99\n");
}

TEST_F(Executable, PrefsSubcommandsRoundTrip) {
    EXPECT_EQ(Game({"prefs", "set", "coins", "1000"}).exitCode, 0);
    EXPECT_EQ(Game({"prefs", "set", "volume", "0.25", "--type", "float"}).exitCode, 0);
    EXPECT_EQ(Game({"prefs", "set", "name", "Ann\tLee", "--type", "string"}).exitCode, 0);
    EXPECT_EQ(Game({"prefs", "set", "debt", "-5"}).exitCode, 0);
    // The keys were set as coins, volume, name, debt but are listed alphabetically. A tab inside a
    // value is printed as backslash and t, which keeps the tab-separated columns apart, while
    // `get` prints the raw tab.
    EXPECT_EQ(Game({"prefs", "list"}).out,
              "coins\tint\t1000\ndebt\tint\t-5\nname\tstring\tAnn\\tLee\nvolume\tfloat\t0.25\n");
    EXPECT_EQ(Game({"prefs", "get", "name"}).out, "Ann\tLee\n");

    // A value that is not of its type is refused and the old one stays.
    for (const auto& [value, type] : {std::pair{"12abc", "int"}, {"3000000000", "int"}, {"fast", "float"}}) {
        // "12abc" starts with valid digits, so stopping at the first bad character would accept
        // it; 3000000000 is above 2147483647, the largest 32-bit int.
        const auto run = Game({"prefs", "set", "coins", value, "--type", type});
        EXPECT_EQ(run.exitCode, 2) << value;
        EXPECT_THAT(run.err, HasSubstr(value));
    }
    EXPECT_EQ(Game({"prefs", "get", "coins"}).out, "1000\n");

    EXPECT_EQ(Game({"prefs", "delete", "coins"}).exitCode, 0);
    // A missing key is an error for both `get` and `delete`. The message goes to stderr and stdout
    // stays empty, so it cannot be taken for a value.
    const auto missing = Game({"prefs", "get", "coins"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_THAT(missing.err, HasSubstr("no key 'coins'"));
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(Game({"prefs", "delete", "coins"}).exitCode, 2);
}

TEST(ExecutablePrefs, ReadingAFolderWithoutAStoreCreatesNothing) {
    TempDir data;
    // Only the parent folder exists, and the fixture is not used because its Game always passes a
    // folder that is already there. The two runs also put --data-dir after and before the
    // subcommand, so both orders have to work.
    const auto dir = data.path() / "fresh";
    const auto list = GameProcess::Run({"prefs", "list", "--data-dir", dir.string()});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "");
    EXPECT_EQ(GameProcess::Run({"--data-dir", dir.string(), "prefs", "get", "coins"}).exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST_F(Executable, SecondsEndTheRunAndQuietSilencesTheTranscript) {
    const auto timed = Game({"--seconds", "0.5"});
    EXPECT_EQ(timed.exitCode, 0) << timed.err;
    EXPECT_THAT(timed.out, HasSubstr("0.00 scene Privacy\n"));
    for (const char* later : {"\n0.6", "\n0.7", "\n0.8", "\n0.9", "\n1."})  // nothing after the half second
        EXPECT_THAT(timed.out, Not(HasSubstr(later)));

    // --quiet may silence only the printing: the click must still store FirstOpen, which the next
    // process reads back.
    const auto quiet = Play("click AcceptButton\n", {"--quiet"});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(Game({"prefs", "get", "FirstOpen"}).out, "99\n");
}

TEST_F(Executable, InterruptEndsAnOpenEndedRunCleanly) {
    // Started directly, since Game would wait for the end and this run has no time limit. The loop
    // below gives up after 500 waits of 10 ms, about five seconds, and the checks at the end then
    // report what is missing.
    GameProcess game({"--data-dir", data.path().string()});
    // Wait until the game is running before interrupting it.
    for (int i = 0; i < 500 && game.OutputSoFar().find("scene Privacy") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    game.Signal(SIGINT);
    const auto run = game.Finish();
    // Unhandled, SIGINT would kill the process and Finish would report -1, so 0 means the game
    // caught it and exited by itself.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("scene Privacy"));
    EXPECT_THAT(run.err, Not(HasSubstr("error")));
}

}  // namespace
}  // namespace app_tests
