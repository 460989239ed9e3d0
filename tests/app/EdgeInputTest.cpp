// Bad input at the edges, seen from outside: every refusal is exit 2 with one escaped line on stderr, and
// the data folder is left byte for byte as it was.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "tests/app/GameFolders.h"
#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace app_tests {

using testing_support::ReadFile;
using testing_support::TempDir;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Runs the game with bad flags, scripts and stores and checks three things from outside: the exit
// code, the single line on stderr and the state of the data folder. Tests build a damaged folder
// with the small writers, take a Snapshot, run commands, and compare with a second Snapshot.
// Permission cases go through RunUnprivileged, as root would not be stopped by file modes. Modes
// are changed after a store is filled and before its Snapshot, since the modes are part of what is
// compared.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every entry below the folder, with its kind, mode and bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    // Sorted by relative path, so two snapshots compare equal whatever order the directory was
    // walked in, and a created, removed or renamed entry shows up as a difference.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        // Looks at the entry itself and does not follow a symbolic link, so swapping a file for a
        // link to it would be noticed.
        const auto status = fs::symlink_status(entry.path());
        std::string& shown = entries[fs::relative(entry.path(), dir).string()];
        shown = std::to_string(static_cast<int>(status.type())) + " " +
                std::to_string(static_cast<int>(status.permissions())) + " ";
        // Contents are read from regular files alone; reading a FIFO would block the test.
        if (status.type() == fs::file_type::regular) shown += ReadFile(entry.path());
    }
    return entries;
}

// One line, ending in a newline, with no byte that a terminal would obey.
void ExpectOneCleanLine(const std::string& err, const std::string& what) {
    // Must come first: the size() - 1 used below would wrap around on an empty text. The assertion
    // leaves this helper, not the calling test.
    ASSERT_FALSE(err.empty()) << what;
    // The first newline has to be the last byte, which checks for exactly one at once: in "ab\n"
    // it is at 2 and the size is 3. A missing newline gives npos and fails as well.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << what << "\n" << err;
    // Read as unsigned so that bytes from 0x80 up do not turn negative and fail the comparison;
    // UTF-8 text may pass, control bytes and 0x7f may not.
    for (const unsigned char c : err.substr(0, err.size() - 1))
        EXPECT_TRUE(c >= 0x20 && c != 0x7f) << what << ": byte " << int(c) << " in " << err;
}

// Creates the folder if needed and lets SQLite create the file, then runs the given statements.
// Closing the database at the end leaves nothing open while the game uses it.
void MakeStore(const fs::path& dir, const std::string& sql) {
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// One row with type 0, which the listing commands print as "coins\tint\t750".
const std::string kOurStore =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES ('coins', 0, 750);";

class EdgeInput : public GameFolders {};

TEST_F(EdgeInput, BadFlagValuesAndScriptsAreRefusedInOneEscapedLine) {
    // Puts a real store in the folder first, so that the snapshot has contents that a refused run
    // could damage.
    ASSERT_EQ(Game({"prefs", "set", "coins", "750"}).exitCode, 0);
    const auto before = Snapshot(data.path());
    const fs::path fifo = files.path() / "fifo.play";
    // An ordinary open for reading waits until a FIFO gets a writer, and this one has none: a game
    // that opened the script without looking at its kind would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(files.path() / "folder.play");

    struct Case {
        std::vector<std::string> args;
        std::string script;  // written to test.play and given with --script when not empty
        std::string message;
    };
    // Longer than the 4096 bytes that a script line may have.
    const std::string longWord(5000, 'x');
    // Several cases sit right at a limit. 4294967296 is 2^32, one more than 32 bits hold, and 2026
    // is no leap year. Byte positions count from 0: "wait 1\n" fills bytes 0 to 6, so the first
    // bad byte is 7, or 9 after "# ". The line with the NUL is built with its length, 20, because
    // the string constructor would otherwise stop at the NUL and lose "Button".
    const std::vector<Case> cases = {
        {{"--frame-rate", "nan"}, "", "--frame-rate: 'nan' is not a number from 1 to 1000"},
        {{"--frame-rate", "inf"}, "", "--frame-rate: 'inf' is not a number"},
        {{"--frame-rate", "1e308"}, "", "'1e308' is not a number from 1 to 1000"},
        {{"--seconds", "nan"}, "", "--seconds: 'nan' is not a number from 0 to 10000000"},
        {{"--seconds", "inf"}, "", "--seconds: 'inf'"},
        {{"--seconds", "-1"}, "", "--seconds: '-1'"},
        {{"--seed", "-1"}, "", "--seed: '-1' is not a whole number"},
        {{"--seed", "4294967296"}, "", "--seed: '4294967296'"},
        {{"--clock", "2026-02-29T10:00:00"}, "", "is not a date and time of the calendar"},
        {{"--clock", "tomorrow"}, "", "--clock: 'tomorrow' is not a time YYYY-MM-DDTHH:MM:SS"},
        {{"--script", ""}, "", "--script: an empty value"},
        {{"--scene", ""}, "", "--scene: an empty value"},
        {{"--seed", ""}, "", "--seed: an empty value"},
        {{"--culture", "", "--seconds", "0.1"}, "", "--culture: an empty value"},
        {{"--ads", "\x1b[31mred"}, "", "\\x1b[31mred"},
        {{"", "--nowhere"}, "", "The following arguments were not expected"},
        {{"--script", "/dev/zero"}, "", "/dev/zero: cannot read the play script: it is not a regular file"},
        {{"--script", fifo.string()}, "", "fifo.play: cannot read the play script: it is not a regular file"},
        {{"--script", (files.path() / "folder.play").string()},
         "",
         "folder.play: cannot read the play script: it is a folder"},
        {{},
         "wait 1\n" + std::string(5 * 1024 * 1024, '#'),
         "test.play: cannot read the play script: it is larger than 4 MiB"},
        {{},
         std::string("wait 1\n\xff\xfe\x01\n"),
         "test.play: cannot read the play script: it is not text (byte 7 is not UTF-8)"},
        // An over-long form and a surrogate are not UTF-8 either.
        {{},
         std::string("wait 1\n# \xe0\x80\xaf\n"),
         "test.play: cannot read the play script: it is not text (byte 9 is not UTF-8)"},
        {{},
         std::string("wait 1\n# \xed\xa0\x80\n"),
         "test.play: cannot read the play script: it is not text (byte 9 is not UTF-8)"},
        {{},
         std::string("click Accept\0Button\n", 20),
         "test.play:1: click Accept\\x00Button: a NUL byte in the line"},
        {{},
         "wait 0.1\nclick \x1b]0;owned\x07\n",
         "test.play:2: click \\x1b]0;owned\\x07: no object '\\x1b]0;owned\\x07'"},
        {{}, "click " + longWord + "\n", "the line is longer than 4096 bytes"},
        {{}, "wait nan\n", "test.play:1: wait nan: SECONDS is not a number"},
        {{},
         "wait-until scene M\x01u 10\n",
         "wait-until scene M\\x01u 10: no scene 'M\\x01u' in the build order"},
        {{}, "wait 1e30\n", "SECONDS must be at most 10000000 seconds, not 1e+30"},
        {{}, "wait-until scene Menu inf\n", "MAX_SECONDS is not a number: 'inf'"},
        {{}, "drive 2 0 1\n", "THROTTLE must be between -1 and 1, not 2"},
        {{}, "drive 0.5 -0.5 1e38\n", "SECONDS must be at most 10000000 seconds, not 1e+38"},
        {{}, "drive-to Bay 1e20\n", "MAX_S must be at most"},
        {{}, "pointer down 1e9 3\n", "X must be between -100000 and 100000, not 1000000000"},
        {{}, "pointer up 3 -nan\n", "Y is not a number: '-nan'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // Cases with script text get their file here, under the fixed name test.play that the
        // expected messages contain.
        if (!c.script.empty())
            args.insert(args.begin(), {"--script", files.Write("test.play", c.script).string()});
        const auto run = Game(args);
        EXPECT_EQ(run.exitCode, 2) << c.message << "\n" << run.err;
        EXPECT_THAT(run.err, HasSubstr(c.message));
        ExpectOneCleanLine(run.err, c.message);
        // All cases are compared with the one snapshot taken before the loop, so damage cannot
        // hide by being present in a later "before".
        EXPECT_EQ(Snapshot(data.path()), before) << c.message;
    }
}

TEST_F(EdgeInput, EchoedInputIsCutToAReadableLength) {
    // 4000 letters keep the line under the 4096-byte limit, so it is accepted and the long name
    // reaches the "no object" message, where the cut is made.
    const std::string script = "wait 0.1\nclick " + std::string(4000, 'y') + "\n";
    const auto run = Game({"--script", files.Write("long.play", script).string()});
    EXPECT_EQ(run.exitCode, 2);
    ExpectOneCleanLine(run.err, "long word");
    EXPECT_THAT(run.err, HasSubstr("yyy..."));
    // The bound covers the whole line, path and wording included, and is far below the 4000
    // letters that went in.
    EXPECT_LT(run.err.size(), 400u) << run.err;
}

TEST_F(EdgeInput, ListingAndGettingLeaveTheFolderByteForByte) {
    // A real run creates the store, so the two reading commands work on a folder as the game
    // leaves it.
    const auto run = Game({"--script", files.Write("accept.play", "click AcceptButton\n").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto before = Snapshot(data.path());
    EXPECT_EQ(Game({"prefs", "list"}).out, "FirstOpen\tint\t99\n");
    EXPECT_EQ(Game({"prefs", "get", "FirstOpen"}).out, "99\n");
    // SQLite can leave files beside a database even when it is just read; such a leftover would
    // appear here as a new entry.
    EXPECT_EQ(Snapshot(data.path()), before);
}

TEST(EdgeInputFolder, AnEmptyDataFolderIsBadInputAndTheDefaultFolderIsNotUsed) {
    TempDir home;
    // The default folder would be below HOME; an empty --data-dir must not fall back to it.
    ASSERT_EQ(setenv("HOME", home.path().c_str(), 1), 0);
    // On Linux this variable takes precedence over HOME for the data folder, so a value from the
    // outer environment could send a fallback to a place that the test does not look at.
    ASSERT_EQ(unsetenv("XDG_DATA_HOME"), 0);
    const auto run = GameProcess::Run({"--data-dir", "", "--seconds", "0.1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("--data-dir: an empty value"));
    // A fallback to the default folder would have created something below the new HOME.
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(EdgeInput, AStoreThatIsNoStoreIsRefusedByEveryCommandAndLeftAlone) {
    // make receives an existing, empty folder and puts the broken store into it. reason is the
    // text that the prefs commands must give, and also the run when it refuses.
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> make;
        const char* reason;
        bool runSetsItAside;  // a run keeps an unreadable store aside and starts afresh
    };
    const std::vector<Case> cases = {
        {"a folder named prefs.db", [](const fs::path& d) { fs::create_directories(d / "prefs.db"); },
         "it is a folder", false},
        {"a FIFO named prefs.db",
         [](const fs::path& d) { ASSERT_EQ(mkfifo((d / "prefs.db").c_str(), 0600), 0); },
         "it is not a regular file", false},
        {"garbage", [](const fs::path& d) { WriteFile(d / "prefs.db", std::string(3000, '\x07')); },
         "not a readable preference store (file is not a database)", true},
        {"another program's database",
         [](const fs::path& d) {
             MakeStore(d, "CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('mine');");
         },
         "an SQLite database of another program: it has \"notes\" and no prefs table", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = data.path() / "case";
        fs::remove_all(dir);
        // Each case starts from an empty folder, because the previous run may have left a fresh
        // store and a file set aside.
        fs::create_directories(dir);
        c.make(dir);
        const auto before = Snapshot(dir);
        // Remembered for the check that a store set aside keeps its bytes; the folder and the FIFO
        // have no bytes to compare.
        const std::string original = fs::is_regular_file(dir / "prefs.db") ? ReadFile(dir / "prefs.db") : "";
        // Taken by value, as the loop appends the data folder to each command.
        for (std::vector<std::string> command :
             std::vector<std::vector<std::string>>{{"prefs", "list"},
                                                   {"prefs", "get", "coins"},
                                                   {"prefs", "set", "coins", "1"},
                                                   {"prefs", "delete", "coins"}}) {
            command.insert(command.end(), {"--data-dir", dir.string()});
            const auto run = GameProcess::Run(command);
            EXPECT_EQ(run.exitCode, 2) << command[1] << "\n" << run.err;
            EXPECT_THAT(run.err, HasSubstr(c.reason)) << command[1];
            ExpectOneCleanLine(run.err, command[1]);
            // Checked after each command and not once at the end, so a failure names the command
            // that touched the folder; set and delete are held to the same rule as the reading
            // ones.
            EXPECT_EQ(Snapshot(dir), before) << command[1];
        }
        // Comes after the prefs commands because a run may move the store away, and they need to
        // meet it in its original state.
        const auto run = GameProcess::Run({"--data-dir", dir.string(), "--seconds", "0.1"});
        // A folder or FIFO in the store's place stops the run with the folder unchanged; a regular
        // file that is no preference store is renamed and the game carries on.
        if (!c.runSetsItAside) {
            EXPECT_EQ(run.exitCode, 2) << run.err;
            EXPECT_THAT(run.err,
                        HasSubstr("cannot use the store " + (dir / "prefs.db").string() + ": " + c.reason));
            ExpectOneCleanLine(run.err, "run");
            EXPECT_EQ(Snapshot(dir), before);
            continue;
        }
        // Kept aside with its bytes, reported, and a fresh store in its place.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.out, HasSubstr("error PlayerPrefs: " + (dir / "prefs.db").string()));
        // Counts the files whose names begin with the prefix, since the rest of the name is not
        // fixed. rfind with position 0 can match at the start alone.
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) {
                ++kept;
                EXPECT_EQ(ReadFile(entry.path()), original);
            }
        EXPECT_EQ(kept, 1);
        // Shows that the file now in the store's place is one that the prefs commands accept,
        // where they refused the old one.
        const auto list = GameProcess::Run({"prefs", "list", "--data-dir", dir.string()});
        EXPECT_EQ(list.exitCode, 0) << list.err;
    }
}

TEST(EdgeInputFolder, ADataFolderThatIsAFileIsBadInputForEveryCommand) {
    TempDir files;
    // A regular file stands where the data folder should be, so neither opening nor creating a
    // store below it can work.
    const fs::path notAFolder = files.Write("data", "just a file");
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"--seconds", "0.1"},
                                               {"prefs", "list"},
                                               {"prefs", "get", "coins"},
                                               {"prefs", "set", "coins", "1"}}) {
        // Copied because the loop variable is a const reference and the data folder has to be
        // appended.
        std::vector<std::string> args = command;
        args.insert(args.end(), {"--data-dir", notAFolder.string()});
        const auto run = GameProcess::Run(args);
        EXPECT_EQ(run.exitCode, 2) << command[0];
        EXPECT_THAT(run.err, HasSubstr(notAFolder.string() + ": it is not a folder")) << command[0];
        ExpectOneCleanLine(run.err, command[0]);
        EXPECT_EQ(ReadFile(notAFolder), "just a file");
    }
}

// Runs the game as a user who may not write what the test made: the test's own user when that is not root,
// else "nobody" (root may write anything). Null when the binary cannot be run so.
std::optional<GameProcess::Result> RunUnprivileged(const std::vector<std::string>& args) {
    TempDir output;
    fs::permissions(output.path(), fs::perms::all);
    const fs::path out = output.path() / "out", err = output.path() / "err";
    std::vector<std::string> argv = {PARKING_GAME_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (auto& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    // Everything is allocated before the fork: the child only switches user and starts the game.
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        // Opened while the child still has the test's own rights; the descriptors stay usable
        // after the change of user.
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int nullFd = ::open("/dev/null", O_RDONLY);
        // 126 is the mark for "the game was not started", which the parent turns into a null
        // result. _exit leaves at once, without running exit handlers or flushing buffers that
        // were copied from the test process.
        if (outFd < 0 || errFd < 0 || nullFd < 0) _exit(126);
        dup2(nullFd, 0);
        dup2(outFd, 1);
        dup2(errFd, 2);
        // Groups and group id have to go while the process is still root; once setuid has
        // succeeded it may no longer change them. A failure at any step ends the child instead of
        // running the game with too many rights.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(126);
        // Returns just when it fails, so the line after it is reached when the program could not
        // be started.
        execv(pointers[0], pointers.data());
        _exit(126);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A game ended by a signal is treated like one that could not be run: there is no exit code to
    // report.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 126) return std::nullopt;
    return GameProcess::Result{WEXITSTATUS(status), ReadFile(out), ReadFile(err)};
}

TEST_F(EdgeInput, AStoreThatCannotBeWrittenStopsARunAndStillLists) {
    // Reachable by the unprivileged user; the folders and files that must not be written are made read-only.
    fs::permissions(data.path(), fs::perms::all);
    struct Case {
        const char* name;
        fs::perms folder;
        fs::perms file;
        const char* reason;
    };
    // SQLite writes a journal beside the database, so a folder of mode 0555 stops writes by
    // itself. The second case turns this round: the folder is open to all and the file's mode 0444
    // is the obstacle.
    const std::vector<Case> cases = {
        {"a read-only folder", fs::perms(0555), fs::perms(0644), "cannot be written"},
        {"a read-only store in a writable folder", fs::perms(0777), fs::perms(0444),
         "the file cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = data.path() / "case";
        // The previous case may have left the folder read-only, and its entries cannot be removed
        // until it is writable again.
        if (fs::exists(dir)) fs::permissions(dir, fs::perms::all);
        fs::remove_all(dir);
        MakeStore(dir, kOurStore);
        fs::permissions(dir / "prefs.db", c.file);
        fs::permissions(dir, c.folder);
        // Taken after the modes are set, because the modes are part of the snapshot.
        const auto before = Snapshot(dir);

        const auto run = RunUnprivileged({"--data-dir", dir.string(), "--seconds", "2"});
        // A null result means that the environment does not allow the switch of user, which says
        // nothing about the game, so the test is skipped and not failed.
        if (!run) GTEST_SKIP() << "the game cannot be run as an unprivileged user here";
        EXPECT_EQ(run->exitCode, 2) << run->err;
        EXPECT_THAT(run->err, HasSubstr("cannot use the store " + (dir / "prefs.db").string()));
        EXPECT_THAT(run->err, HasSubstr(c.reason));
        ExpectOneCleanLine(run->err, "run");
        EXPECT_EQ(run->out, "") << "no transcript, and no pref line for a write that was never stored";

        const auto list = RunUnprivileged({"prefs", "list", "--data-dir", dir.string()});
        // An assertion and not an expectation, as the lines after it dereference the optional.
        ASSERT_TRUE(list);
        EXPECT_EQ(list->exitCode, 0) << list->err;
        // Reading needs no write access, so the stored value must come out even where the run and
        // the set command are refused.
        EXPECT_EQ(list->out, "coins\tint\t750\n");
        const auto get = RunUnprivileged({"prefs", "get", "coins", "--data-dir", dir.string()});
        ASSERT_TRUE(get);
        EXPECT_EQ(get->out, "750\n");
        const auto set = RunUnprivileged({"prefs", "set", "coins", "1", "--data-dir", dir.string()});
        ASSERT_TRUE(set);
        EXPECT_EQ(set->exitCode, 2);
        ExpectOneCleanLine(set->err, "set");
        EXPECT_EQ(Snapshot(dir), before);
        // Opened again so that the folder can be removed afterwards.
        fs::permissions(dir, fs::perms::all);
    }
}

// A store whose write-ahead log lies without its shared-memory index, as a copy of a live store or a crash
// followed by a clean-up leaves it: nobody has it open, and its last commits are only in the log.
void MakeStoreWithALogAndNoIndex(const fs::path& dir) {
    // The store is built in a folder of its own and copied from there, because the wanted state
    // exists just while a connection is open.
    TempDir live;
    MakeStore(live.path(), kOurStore);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((live.path() / "prefs.db").c_str(), &db), SQLITE_OK);
    const char* sql =
        "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; INSERT INTO prefs VALUES ('gold', 0, 5);";
    // Turning off automatic checkpoints keeps the new row in the log: "coins" is in the database
    // file, "gold" in prefs.db-wal alone.
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    fs::create_directories(dir);
    // Both copies must be made before the close below: closing the last connection moves the log
    // into the database and deletes it. The shared-memory file is left out deliberately.
    fs::copy_file(live.path() / "prefs.db", dir / "prefs.db");
    fs::copy_file(live.path() / "prefs.db-wal", dir / "prefs.db-wal");
    sqlite3_close(db);
}

TEST_F(EdgeInput, ListingAndGettingAStoreWithALogAndNoIndexCreateNothing) {
    fs::permissions(data.path(), fs::perms::all);
    const fs::path dir = data.path() / "copy";
    MakeStoreWithALogAndNoIndex(dir);
    // Confirms the starting state; with an index already present the test would not show whether
    // reading creates one.
    ASSERT_FALSE(fs::exists(dir / "prefs.db-shm"));
    const auto before = Snapshot(dir);

    const auto list = GameProcess::Run({"prefs", "list", "--data-dir", dir.string()});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    // "gold" can come from the log alone, so its line proves that the log was read and not ignored
    // along with the missing index.
    EXPECT_EQ(list.out, "coins\tint\t750\ngold\tint\t5\n");
    EXPECT_EQ(GameProcess::Run({"prefs", "get", "gold", "--data-dir", dir.string()}).out, "5\n");
    // SQLite's usual way of opening such a store creates prefs.db-shm or folds the log into the
    // database; either would change the snapshot.
    EXPECT_EQ(Snapshot(dir), before);

    // In a folder that cannot be written, the same.
    for (const auto& [file, mode] : {std::pair{dir / "prefs.db", fs::perms(0444)},
                                     {dir / "prefs.db-wal", fs::perms(0444)},
                                     {dir, fs::perms(0555)}})
        fs::permissions(file, mode);
    // A second snapshot is needed because the modes just changed and would differ from the first.
    const auto before2 = Snapshot(dir);
    const auto readOnlyList = RunUnprivileged({"prefs", "list", "--data-dir", dir.string()});
    if (!readOnlyList) GTEST_SKIP() << "the game cannot be run as an unprivileged user here";
    EXPECT_EQ(readOnlyList->exitCode, 0) << readOnlyList->err;
    EXPECT_EQ(readOnlyList->out, "coins\tint\t750\ngold\tint\t5\n");
    const auto readOnlyGet = RunUnprivileged({"prefs", "get", "gold", "--data-dir", dir.string()});
    ASSERT_TRUE(readOnlyGet);
    EXPECT_EQ(readOnlyGet->exitCode, 0) << readOnlyGet->err;
    EXPECT_EQ(readOnlyGet->out, "5\n");
    EXPECT_EQ(Snapshot(dir), before2);
    // Gives the folder back its write permission so that its files can be deleted when the test's
    // folders are cleared away.
    fs::permissions(dir, fs::perms::all);
}

}  // namespace
}  // namespace app_tests
