/*
 * Checks a key-value store that keeps its values in memory and in an SQLite file. The store and
 * the log capture are static state, so the fixture resets both around a test and gives it a folder
 * of its own. Most tests write, Close and Open the same path again, because only the second Open
 * proves that a value reached the file. Damaged or foreign files are prepared through raw bytes or
 * a separate SQLite connection, and the captured log then shows whether the store complained
 * exactly as often as expected.
 */
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"

namespace {

using engine::Debug;
using engine::LogType;
using engine::PlayerPrefs;
using engine::PrefType;
namespace fs = std::filesystem;

// A file that does not exist reads as an empty string, because a stream that failed to open is
// already at its end. The move-aside test relies on this for a log that may be absent.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file, and the folder must already exist. The temporary stream closes at the
// end of the statement, so the bytes are written out before a following Open.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on a file through a connection of its own, as another tool or an older build would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT macros return from this helper only; the calling test carries on after a failure
    // here.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied out before SQLite frees its buffer, and the result is checked last, so
    // the connection is closed even when the SQL fails. A connection left open could hold a lock
    // on the file under test.
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Counts since the capture was last reset or cleared, not since the last Open. Tests that open
// several times therefore compare against a running total.
int ErrorCount() {
    int count = 0;
    for (const auto& entry : Debug::Captured())
        if (entry.type == LogType::Error) ++count;
    return count;
}

// The files in `folder` whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(folder))
        if (item.path().filename().string().rfind(prefix, 0) == 0) found.push_back(item.path());
    // Directory order is unspecified. Sorted, a main file comes before its companions, since "x"
    // sorts before "x-wal", and that makes element 0 the main copy.
    std::sort(found.begin(), found.end());
    return found;
}

// The resets run on both sides of a test, so a store left open by one test cannot answer for the
// next.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Reset();
        Debug::Reset();
        Debug::StartCapture();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // afterwards `pattern` holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The "data" folder is not created here. Tests that go straight to Open depend on Open
        // making the missing parent folder.
        file = folder / "data" / "prefs.db";
    }
    void TearDown() override {
        // The store lets go of its file before the folder is deleted. The error_code overload
        // keeps a failed removal from throwing out of the teardown.
        PlayerPrefs::Reset();
        Debug::Reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    fs::path folder;
    fs::path file;
};

TEST_F(PlayerPrefsTest, EveryTypeSurvivesAReopenExactly) {
    // These are values that a trip through rounded text or a plain comparison could damage
    // unnoticed: the sign of zero, the smallest subnormal, infinity and the payload bits of a NaN.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::bit_cast<float>(0x7fc01234u)};  // a NaN with a payload
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) allBytes.push_back(static_cast<char>(byte));
    // The explicit length 4 keeps both NUL bytes; built from the bare literal, the string would
    // stop after "a".
    const std::vector<std::string> strings = {"", "Grüße, 日本, 🚗", std::string("a\0b\0", 4), allBytes};

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::Path(), file);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    for (std::size_t i = 0; i < floats.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < strings.size(); ++i)
        PlayerPrefs::SetString("s" + std::to_string(i), strings[i]);
    // Three letters, a NUL and eight more characters make the 12 bytes of this key.
    PlayerPrefs::SetString(std::string("key\0with nul", 12), "v");
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    // Bits are compared because == calls -0.0 and 0.0 equal and a NaN unequal to itself. The
    // default 7.0f is not among the stored values, so a lost key fails too.
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << i;
    // The first string is empty, so the non-empty default is what tells a stored "" from a missing
    // key.
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "default"), strings[i]) << i;
    EXPECT_EQ(PlayerPrefs::GetString(std::string("key\0with nul", 12)), "v");
    // Would be found if the key had been cut at its NUL on the way to the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(PlayerPrefsTest, AKeyOfAnotherTypeReadsAsTheDefaultAndASetReplacesTheType) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "text");
    // No conversion takes place between types: the stored int 5 comes back as the default -1, not
    // as 5.0.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 42), 42);

    PlayerPrefs::SetString("i", "now text");
    // The reopen shows that the file, too, holds one row of the new type and not the old int.
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
    // Stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(PlayerPrefs::Get("i").has_value());
    EXPECT_EQ(PlayerPrefs::Get("i")->type, PrefType::String);
}

TEST_F(PlayerPrefsTest, DeletesAreCommittedLikeSets) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist must be harmless and leave the others alone.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Close();

    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    // A set that follows a clear must survive it: after the reopen "c" is the only entry, and "b"
    // is gone.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Close();

    PlayerPrefs::Open(file);
    ASSERT_EQ(PlayerPrefs::List().size(), 1u);
    EXPECT_EQ(PlayerPrefs::List()[0].key, "c");
}

// Nothing is opened here, so the whole test runs on the memory store that first use creates.
TEST_F(PlayerPrefsTest, ObserverSeesEveryChangeAndListIsSortedByKey) {
    std::vector<std::string> seen;
    // The observer gets the value as text, in short form for floats: 0.1f arrives as "0.1" and
    // 1e20f as "1e+20". A deletion arrives as "<deleted>", and a clear as a single report under
    // the key "*".
    PlayerPrefs::SetWriteObserver([&](const std::string& key, const std::string& text) {
        seen.push_back(key + "=" + text);
        // The observer runs outside the store's lock, as the transcript might read back.
        EXPECT_TRUE(PlayerPrefs::HasKey(key) || text == "<deleted>");
    });
    PlayerPrefs::SetInt("coins", -12);
    PlayerPrefs::SetFloat("audioVolume", 0.1f);
    PlayerPrefs::SetFloat("big", 1e20f);
    PlayerPrefs::SetString("name", "Ann");
    PlayerPrefs::DeleteKey("coins");
    PlayerPrefs::DeleteKey("coins");  // already gone: nothing changed, nothing told
    std::vector<std::string> keys;
    for (const auto& entry : PlayerPrefs::List()) keys.push_back(entry.key);
    PlayerPrefs::DeleteAll();
    // The store is already empty, so this second clear must not be reported; the expected list
    // ends with one "*" entry.
    PlayerPrefs::DeleteAll();

    EXPECT_EQ(seen, (std::vector<std::string>{"coins=-12", "audioVolume=0.1", "big=1e+20", "name=Ann",
                                              "coins=<deleted>", "*=<deleted>"}));
    EXPECT_EQ(keys, (std::vector<std::string>{"audioVolume", "big", "name"}));
}

TEST_F(PlayerPrefsTest, UseBeforeOpenAndAfterCloseGetsAnEmptyMemoryStore) {
    // Close with nothing open must do no harm.
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("k", 9), 9);
    PlayerPrefs::SetInt("k", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    // The calls above opened a store by themselves. An empty path is what marks it as living in
    // memory only.
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(PlayerPrefs::Path().empty());

    // The key "k" appears twice with different types; the later entry wins, type included.
    PlayerPrefs::OpenInMemory({PlayerPrefs::Entry::OfInt("k", 1), PlayerPrefs::Entry::OfString("k", "later"),
                               PlayerPrefs::Entry::OfFloat("f", 2.5f)});
    EXPECT_EQ(PlayerPrefs::GetString("k"), "later");
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    PlayerPrefs::Save();  // nothing to checkpoint; must not fail
    PlayerPrefs::Reset();
    // Asking after the Reset starts another empty memory store, so nothing from the old one may
    // show.
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
    EXPECT_EQ(ErrorCount(), 0);
}

// A file that is not a usable store is kept byte for byte under a new name and a fresh store starts.
TEST_F(PlayerPrefsTest, AnUnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    // `make` writes the unusable file at the given path and can count on its folder being there.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // Some cases are broken as bytes, others are valid databases in which `prefs` is not the
    // expected table. The truncated one holds 19 bytes, the literal's own terminator included,
    // where an SQLite header takes 100.
    const std::vector<Case> cases = {
        {"garbage", [](const fs::path& f) { WriteFile(f, std::string(3000, '\x5a') + "not a database"); }},
        {"truncated header",
         [](const fs::path& f) { WriteFile(f, std::string("SQLite format 3\0\x10\0", 19)); }},
        {"wrong schema",
         [](const fs::path& f) { RunSql(f, "CREATE TABLE prefs (name TEXT, number INTEGER)"); }},
        {"view in the table's place",
         [](const fs::path& f) { RunSql(f, "CREATE VIEW prefs AS SELECT 1 AS key"); }},
        {"garbage with a write-ahead log",
         [](const fs::path& f) {
             WriteFile(f, std::string(5000, '\x01'));
             WriteFile(fs::path(f.string() + "-wal"), "old log bytes");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its store open, so it is dropped before its files are deleted.
        // Clearing the capture makes the error count start from 0 for each case.
        PlayerPrefs::Reset();
        Debug::ClearCapture();
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        c.make(file);
        // Both facts are taken before Open, which renames the file and its log.
        const std::string original = ReadFile(file);
        const bool hadLog = fs::exists(file.string() + "-wal");

        PlayerPrefs::Open(file);

        // The companions (the log, and the index SQLite made while reading it) go with the main file.
        const auto aside = FilesStartingWith(file.parent_path(), "prefs.db.corrupt-");
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadFile(aside[0]), original);
        // Without an old log this expects an empty read, which covers an absent companion as well
        // as an empty one.
        EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), hadLog ? "old log bytes" : "");
        // The fresh store may have a log of its own, but the old one must not stay beside it,
        // where SQLite would take it for the new file's log.
        EXPECT_NE(ReadFile(file.string() + "-wal"), "old log bytes");
        ASSERT_EQ(ErrorCount(), 1);
        const std::string& message = Debug::Captured().back().message;
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(aside[0].string()), std::string::npos) << message;

        EXPECT_EQ(PlayerPrefs::Path(), file);
        EXPECT_TRUE(PlayerPrefs::List().empty());
        // The replacement has to be a working file store: the value survives a reopen, and that
        // reopen adds no second error.
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Close();
        PlayerPrefs::Open(file);
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        EXPECT_EQ(ErrorCount(), 1);
    }
}

TEST_F(PlayerPrefsTest, ASecondCorruptionNeverReplacesTheFirstCopy) {
    fs::create_directories(file.parent_path());
    WriteFile(file, std::string(1000, 'A'));
    PlayerPrefs::Open(file);
    // The store that replaced the 'A' file must be closed before its file is overwritten with the
    // second damage.
    PlayerPrefs::Close();
    WriteFile(file, std::string(1000, 'B'));  // within the same second, so the name needs a counter
    PlayerPrefs::Open(file);

    const auto aside = FilesStartingWith(file.parent_path(), "prefs.db.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    // The test does not depend on which copy's name sorts first, so it compares the sorted
    // contents.
    std::vector<std::string> contents = {ReadFile(aside[0]), ReadFile(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(1000, 'A'), std::string(1000, 'B')}));
    EXPECT_EQ(ErrorCount(), 2);
}

TEST_F(PlayerPrefsTest, RowsOfAnUnknownFormAreSkippedAndKeptInTheFile) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("good", 7);
    PlayerPrefs::Close();
    // One row has an unknown type code, one an integer above the int maximum of 2147483647, and
    // one text where an integer belongs.
    RunSql(file,
           "INSERT INTO prefs VALUES ('badType', 9, 1);"
           "INSERT INTO prefs VALUES ('tooBig', 0, 5000000000);"
           "INSERT INTO prefs VALUES ('textInt', 0, 'seven');");

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("badType"));
    EXPECT_FALSE(PlayerPrefs::HasKey("tooBig"));
    // Three skipped rows give one error in all, not one each.
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(FilesStartingWith(file.parent_path(), "prefs.db.corrupt-").empty());
    PlayerPrefs::Close();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // The good row plus the three skipped ones; loading must not delete what it cannot read.
    EXPECT_EQ(sqlite3_column_int(count, 0), 4);
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(PlayerPrefsTest, AFailedWriteIsLoggedAndTheValueStillHoldsForTheRun) {
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("coins", 1);

    // Another connection holding the write lock makes our commit fail after the busy wait.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without needing to change a row.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::vector<std::string> told;
    PlayerPrefs::SetWriteObserver([&](const std::string& key, const std::string&) { told.push_back(key); });
    PlayerPrefs::SetInt("coins", 2);
    PlayerPrefs::SetWriteObserver(nullptr);
    // Frees the lock, so the reopen below meets an ordinary file.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(told.empty()) << "a write the file refused is not told as stored";
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_NE(Debug::Captured().back().message.find("coins"), std::string::npos);
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    // Memory held 2, but the file never took it, so the reopen goes back to the last committed
    // value.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
}

// A group of values is one commit: all of them reach the file and are told, in order, or (when one row is
// refused) none of them reach it, none is told, and the group still holds in memory for the run.
TEST_F(PlayerPrefsTest, AGroupOfValuesIsStoredWholeOrNotAtAll) {
    using Entry = PlayerPrefs::Entry;
    PlayerPrefs::Open(file);
    // A first group that does reach the file, so that a count of 1 can later be told from the
    // refused count of 3.
    PlayerPrefs::SetAll({Entry::OfInt("L_count", 1), Entry::OfString("L_0", "golf")});
    PlayerPrefs::Close();
    // A row the file refuses, half-way through the next group.
    RunSql(file,
           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'L_2' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    PlayerPrefs::Open(file);
    std::vector<std::string> told;
    PlayerPrefs::SetWriteObserver(
        [&](const std::string& key, const std::string& value) { told.push_back(key + "=" + value); });
    // The refused key comes last, after three rows that the file would accept. A store that
    // committed row by row would leave a count of 3 with "L_2" missing.
    const std::vector<Entry> longer = {Entry::OfInt("L_count", 3), Entry::OfString("L_0", "golf"),
                                       Entry::OfString("L_1", "subaru"), Entry::OfString("L_2", "jeep")};
    PlayerPrefs::SetAll(longer);
    EXPECT_TRUE(told.empty());
    ASSERT_EQ(ErrorCount(), 1);
    // The error names the group by its first key.
    EXPECT_NE(Debug::Captured().back().message.find("L_count"), std::string::npos);
    EXPECT_EQ(PlayerPrefs::GetInt("L_count"), 3) << "the group holds for this run";
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("L_count"), 1);
    // This row came before the refused one, so its absence shows that the rows already written
    // were rolled back.
    EXPECT_FALSE(PlayerPrefs::HasKey("L_1"));

    RunSql(file, "DROP TRIGGER refuse");
    // Open is called here on a store that is still open. The observer set earlier stays in place
    // across Close and Open, as the next expectation needs.
    PlayerPrefs::Open(file);
    PlayerPrefs::SetAll(longer);
    EXPECT_EQ(told, (std::vector<std::string>{"L_count=3", "L_0=golf", "L_1=subaru", "L_2=jeep"}));
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("L_count"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("L_2"), "jeep");
    EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsLeftAloneAndMemoryServes) {
    fs::create_directories(file);  // a folder where the file should be
    PlayerPrefs::Open(file);
    EXPECT_TRUE(PlayerPrefs::Path().empty());
    EXPECT_EQ(ErrorCount(), 1);
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    EXPECT_TRUE(fs::is_directory(file));
    // Only a file that opens but cannot be used is moved aside; one that cannot be opened at all
    // stays where it is.
    EXPECT_TRUE(FilesStartingWith(file.parent_path(), "prefs.db.corrupt-").empty());
}

// A child writes keys and acknowledges each returned Set through a pipe until it is killed; every
// acknowledged write must be in the file afterwards.
TEST_F(PlayerPrefsTest, AKilledProcessLosesNoAcknowledgedWrite) {
    PlayerPrefs::Reset();  // the child must not inherit an open connection
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        PlayerPrefs::Open(file);
        for (std::int32_t i = 0; i < 100000; ++i) {
            PlayerPrefs::SetInt("k" + std::to_string(i), i);
            // The number goes out only after SetInt has returned, which is what makes it an
            // acknowledgement. When the pipe is full this write blocks; all 100000 numbers need
            // 400000 bytes, while a Linux pipe holds 65536 by default, so the child cannot run to
            // its end unread.
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
        // _exit skips the exit handlers and static destructors copied from the parent, so the
        // child does not act as a second test runner.
        _exit(0);
    }
    // As long as the parent held a write end, the draining loop below would wait forever instead
    // of seeing the end of the pipe.
    close(pipeEnds[1]);

    auto readAck = [&](std::int32_t& ack) { return read(pipeEnds[0], &ack, sizeof ack) == sizeof ack; };
    std::int32_t ack = -1;
    std::int32_t last = -1;
    // 300 acknowledgements carry the numbers 0 to 299, hence the lower bound of 299 checked below.
    for (int received = 0; received < 300 && readAck(ack); ++received) last = ack;
    kill(child, SIGKILL);
    int status = 0;
    // Waiting until the child is gone also means that its locks on the file are released before
    // the parent opens it.
    waitpid(child, &status, 0);
    // Acknowledgements still in the pipe were sent after their Set returned, so they count too.
    while (readAck(ack)) last = ack;
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished before it was killed";
    ASSERT_GE(last, 299);

    PlayerPrefs::Open(file);
    // The default -1 is no valid value here, so a missing key fails as surely as a wrong one.
    for (std::int32_t i = 0; i <= last; ++i)
        ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(i), -1), i) << i;
    EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
