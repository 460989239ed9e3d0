#include "engine/PrefStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/Debug.h"
#include "engine/LocalFile.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A WAL write can wait briefly on another connection (the command-line tool run next to the game);
// longer than this and a frame would visibly stall, so the write is reported as failed instead.
constexpr int kBusyTimeoutMs = 250;

// The stored type codes; they are part of the file format, so never renumber them.
constexpr std::int64_t kTypeInt = 0;
constexpr std::int64_t kTypeFloat = 1;
constexpr std::int64_t kTypeString = 2;

// SQLite's companion files, moved together with a main file so that none is ever paired with the wrong one.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Corruption and "not a database" mean the file is not a store; anything else (locks, permissions,
// I/O) says nothing about its contents, so it must not be moved aside.
bool MeansUnusable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::int64_t TypeCode(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return kTypeInt;
        case PrefType::Float:
            return kTypeFloat;
        case PrefType::String:
            return kTypeString;
    }
    return kTypeInt;
}

// Binds any bytes as text; sizes beyond SQLite's limit fail with SQLITE_TOOBIG rather than wrap.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const void* data = sqlite3_column_type(statement, column) == SQLITE_TEXT
                           ? static_cast<const void*>(sqlite3_column_text(statement, column))
                           : sqlite3_column_blob(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    if (data == nullptr || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// One row as stored; nullopt for a row this code did not write (an unknown type code or value form).
std::optional<PlayerPrefs::Entry> DecodeRow(sqlite3_stmt* statement) {
    const int keyType = sqlite3_column_type(statement, 0);
    if (keyType != SQLITE_TEXT && keyType != SQLITE_BLOB) return std::nullopt;
    if (sqlite3_column_type(statement, 1) != SQLITE_INTEGER) return std::nullopt;
    PlayerPrefs::Entry entry;
    entry.key = ColumnBytes(statement, 0);
    const std::int64_t typeCode = sqlite3_column_int64(statement, 1);
    const int valueType = sqlite3_column_type(statement, 2);
    if (typeCode == kTypeInt) {
        if (valueType != SQLITE_INTEGER) return std::nullopt;
        const std::int64_t value = sqlite3_column_int64(statement, 2);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        entry.type = PrefType::Int;
        entry.intValue = static_cast<int>(value);
    } else if (typeCode == kTypeFloat) {
        entry.type = PrefType::Float;
        if (valueType == SQLITE_INTEGER) {
            // Floats are kept as their bit pattern: a REAL column would turn NaN into NULL.
            const std::int64_t bits = sqlite3_column_int64(statement, 2);
            if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
            entry.floatValue = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        } else if (valueType == SQLITE_FLOAT) {
            entry.floatValue = static_cast<float>(sqlite3_column_double(statement, 2));
        } else {
            return std::nullopt;
        }
    } else if (typeCode == kTypeString) {
        if (valueType != SQLITE_BLOB && valueType != SQLITE_TEXT) return std::nullopt;
        entry.type = PrefType::String;
        entry.stringValue = ColumnBytes(statement, 2);
    } else {
        return std::nullopt;
    }
    return entry;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// True unless the file is known to be absent: one that cannot be looked at is taken to be there.
bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found;
}

// How a read-only look at `file` reads it, by the companions found beside it, so that it creates none.
enum class ReadWay {
    Whole,    ///< no write-ahead log: the file holds every commit, read as it stands
    Shared,   ///< a log with its shared-memory index: read through that index, as any reader of it does
    Private,  ///< a log without its index (left by a copy or a crash, no process has it open): the index is
              ///< rebuilt in this process's memory rather than in a new file beside the store
};

ReadWay ReadWayFor(const fs::path& file) {
    if (!Exists(WithSuffix(file, "-wal"))) return ReadWay::Whole;
    return Exists(WithSuffix(file, "-shm")) ? ReadWay::Shared : ReadWay::Private;
}

// A read-only URI for `file`. "immutable" reads a file without a log without making the shared-memory index
// that SQLite would otherwise create (and leave) beside it. A log without its index is read with no locks
// (so in exclusive mode, whose index lives in memory); nothing else holds the store in that state.
std::string ReadOnlyUri(const fs::path& file, ReadWay way) {
    std::string uri = "file:";
    for (const unsigned char c : fs::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    switch (way) {
        case ReadWay::Whole:
            return uri + "?mode=ro&immutable=1";
        case ReadWay::Shared:
            return uri + "?mode=ro";
        case ReadWay::Private:
            return uri + "?mode=ro&vfs=unix-none";
    }
    return uri + "?mode=ro";
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, length);
}

/// Where an unreadable store went, or why it could not go.
struct MovedAside {
    std::optional<fs::path> file;  ///< the new name of the main file, when it was moved
    std::string error;             ///< what failed; empty when the file and its companions all moved
};

// Renames the store and its companions to "<name>.corrupt-<local time>[-n]", never replacing anything.
MovedAside MoveAside(const fs::path& file) {
    MovedAside moved;
    const std::string base = file.filename().string() + ".corrupt-" + LocalTimestamp();
    for (int attempt = 1; attempt <= 10000 && !moved.file; ++attempt) {
        const std::string name = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        const fs::path candidate = file.parent_path() / name;
        bool companionTaken = false;
        for (const char* suffix : kCompanionSuffixes) {
            std::error_code ec;
            if (fs::exists(WithSuffix(candidate, suffix), ec) || ec) companionTaken = true;
        }
        if (companionTaken) continue;
        const int error = LocalFile::RenameNoReplace(file, candidate);
        if (error == EEXIST) continue;
        if (error != 0) {
            moved.error = std::generic_category().message(error);
            return moved;
        }
        moved.file = candidate;
    }
    if (!moved.file) {
        moved.error = "no free name next to it";
        return moved;
    }
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        const int error = LocalFile::RenameNoReplace(companion, WithSuffix(*moved.file, suffix));
        if (error != 0) {
            moved.error += (moved.error.empty() ? "" : "; ") + companion.string() + ": " +
                           std::generic_category().message(error);
        }
    }
    return moved;
}

}  // namespace

PrefStore::PrefStore(const std::vector<Entry>& seed) {
    for (const Entry& entry : seed) entries_[entry.key] = entry;
}

PrefStore::~PrefStore() {
    Detach();
}

std::unique_ptr<PrefStore> PrefStore::OpenFile(const fs::path& file) {
    std::string error;
    if (auto store = OpenFile(file, PrefsAccess::Play, error)) return store;
    Debug::LogError("PlayerPrefs: cannot open " + file.string() + " (" + error +
                    "); using a memory store, nothing is saved this run");
    return std::make_unique<PrefStore>();
}

std::unique_ptr<PrefStore> PrefStore::OpenFile(const fs::path& file, PrefsAccess access, std::string& error) {
    if (file.empty()) {
        error = "no store file given";
        return nullptr;
    }
    const bool readOnly = access == PrefsAccess::Read;
    if (const fs::path folder = file.parent_path(); !folder.empty() && !readOnly) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            error = "cannot create the folder " + folder.string() + ": " + ec.message();
            return nullptr;
        }
    }
    // Anything but a plain file (a folder, a FIFO that would block, a device) is never opened.
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            error = "it is a folder";
            return nullptr;
        }
        if (!S_ISREG(info.st_mode)) {
            error = "it is not a regular file";
            return nullptr;
        }
    } else if (errno != ENOENT || readOnly) {
        error = std::generic_category().message(errno);
        return nullptr;
    }
    // Checked before SQLite is asked, which would leave its companion files behind in a folder it may
    // write but on a file it may not.
    if (!readOnly) {
        const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
            error = "the folder " + folder.string() +
                    " cannot be written: " + std::generic_category().message(errno);
            return nullptr;
        }
        if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
            error = "the file cannot be written: " + std::generic_category().message(errno);
            return nullptr;
        }
    }

    auto store = std::make_unique<PrefStore>();
    std::string reason;
    AttachResult result = store->Attach(file, readOnly, reason);
    if (result == AttachResult::Unusable && access == PrefsAccess::Play) {
        const MovedAside moved = MoveAside(file);
        if (!moved.file) {
            error = "not a readable preference store (" + reason + ") and could not be moved aside (" +
                    moved.error + "); the file is left as it is";
            return nullptr;
        }
        if (!moved.error.empty()) {
            error = "not a readable preference store (" + reason + "); kept it as " + moved.file->string() +
                    " but could not move its companion files (" + moved.error + ")";
            return nullptr;
        }
        Debug::LogError("PlayerPrefs: " + file.string() + " is not a readable preference store (" + reason +
                        "); kept it as " + moved.file->string() + " and started a fresh store");
        result = store->Attach(file, readOnly, reason);
    }
    if (result == AttachResult::Unusable) {
        error = "not a readable preference store (" + reason + "); the file is left as it is";
        return nullptr;
    }
    if (result != AttachResult::Ok) {
        error = reason;
        return nullptr;
    }
    return store;
}

const PrefStore::Entry* PrefStore::Find(const std::string& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

bool PrefStore::Put(const Entry& entry) {
    entries_[entry.key] = entry;
    if (upsert_ == nullptr) return db_ == nullptr;
    return Upsert(entry, "could not store \"" + entry.key + "\"") == SQLITE_DONE;
}

bool PrefStore::PutAll(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) entries_[entry.key] = entry;
    if (upsert_ == nullptr) return db_ == nullptr;
    if (entries.empty()) return true;
    const std::string what = "could not store \"" + entries.front().key + "\" and the " +
                             std::to_string(entries.size() - 1) + " values written with it";
    // Immediate: the write lock is taken (or waited for) before the first row, never half-way.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        ReportWriteError(what, rc);
        return false;
    }
    for (const Entry& entry : entries) {
        rc = Upsert(entry, what);
        if (rc != SQLITE_DONE) break;
    }
    if (rc == SQLITE_DONE) {
        rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return true;
        ReportWriteError(what, rc);
    }
    // Nothing of the group stays in the file; a failed COMMIT may already have ended the transaction.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

int PrefStore::Upsert(const Entry& entry, const std::string& failure) {
    int rc = BindText(upsert_, 1, entry.key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(upsert_, 2, TypeCode(entry.type));
    if (rc == SQLITE_OK) {
        switch (entry.type) {
            case PrefType::Int:
                rc = sqlite3_bind_int64(upsert_, 3, entry.intValue);
                break;
            case PrefType::Float:
                rc = sqlite3_bind_int64(upsert_, 3, std::bit_cast<std::uint32_t>(entry.floatValue));
                break;
            case PrefType::String:
                rc = sqlite3_bind_blob64(upsert_, 3, entry.stringValue.data(), entry.stringValue.size(),
                                         SQLITE_STATIC);
                break;
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(upsert_);
    // Reported before the reset, which would clear the connection's message.
    if (rc != SQLITE_DONE) ReportWriteError(failure, rc);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return rc;
}

bool PrefStore::Remove(const std::string& key) {
    if (entries_.erase(key) == 0) return false;
    if (remove_ == nullptr) return db_ == nullptr;
    int rc = BindText(remove_, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(remove_);
    if (rc != SQLITE_DONE) ReportWriteError("could not delete \"" + key + "\"", rc);
    sqlite3_reset(remove_);
    sqlite3_clear_bindings(remove_);
    return rc == SQLITE_DONE;
}

bool PrefStore::RemoveAll() {
    const bool hadEntries = !entries_.empty();
    entries_.clear();
    // Also run on an empty cache: rows of an unknown form are in the file but not in memory.
    if (removeAll_ == nullptr) return hadEntries && db_ == nullptr;
    const int rc = sqlite3_step(removeAll_);
    if (rc != SQLITE_DONE) ReportWriteError("could not delete every key", rc);
    sqlite3_reset(removeAll_);
    return hadEntries && rc == SQLITE_DONE;
}

void PrefStore::Checkpoint() {
    if (db_ == nullptr) return;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Debug::LogError("PlayerPrefs: could not checkpoint " + path_.string() + ": " + sqlite3_errmsg(db_));
}

PrefStore::AttachResult PrefStore::Attach(const fs::path& file, bool readOnly, std::string& reason) {
    if (!readOnly) return Connect(file, "", false, reason);
    const ReadWay way = ReadWayFor(file);
    AttachResult result = Connect(file, ReadOnlyUri(file, way), way == ReadWay::Private, reason);
    // A game that opened the store while it was read without locks made the index; what was read may then
    // be half of a change, so it is read again through that index.
    if (way == ReadWay::Private && Exists(WithSuffix(file, "-shm")))
        result = Connect(file, ReadOnlyUri(file, ReadWay::Shared), false, reason);
    return result;
}

PrefStore::AttachResult PrefStore::Connect(const fs::path& file, const std::string& readOnlyUri,
                                           bool indexInMemory, std::string& reason) {
    Detach();
    entries_.clear();
    const bool readOnly = !readOnlyUri.empty();
    const int rc =
        readOnly ? sqlite3_open_v2(readOnlyUri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                 : sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Detach();
        return AttachResult::Failed;
    }
    path_ = file;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not fold a WAL into it: a file moved aside
    // keeps the bytes it was found with.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Before the first read: exclusive mode keeps the log's index in this process's memory.
    if (indexInMemory && !Exec("PRAGMA locking_mode=EXCLUSIVE", reason)) {
        Detach();
        return AttachResult::Failed;
    }

    bool hasTable = false;
    AttachResult result = Validate(reason, hasTable);
    if (result == AttachResult::Ok && hasTable) result = LoadRows(reason);
    if (readOnly) {
        // The connection served only to load the values; reads come from memory from now on.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (result != AttachResult::Ok) {
            entries_.clear();
            path_.clear();
        }
        return result;
    }
    if (result == AttachResult::Ok) result = Configure(reason);
    if (result == AttachResult::Ok && !ProbeWrite(reason)) result = AttachResult::Failed;
    if (result != AttachResult::Ok) {
        Detach();
        entries_.clear();
        return result;
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return AttachResult::Ok;
}

PrefStore::AttachResult PrefStore::Validate(std::string& reason, bool& hasTable) {
    auto fail = [&](int rc) {
        reason = sqlite3_errmsg(db_);
        return MeansUnusable(rc) ? AttachResult::Unusable : AttachResult::Failed;
    };
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    std::string verdict;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        if (verdict.empty()) verdict = ColumnBytes(statement, 0);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return fail(rc);
    if (verdict != "ok") {
        reason = "integrity check: " + verdict;
        return AttachResult::Unusable;
    }

    rc = sqlite3_prepare_v2(db_, "SELECT type FROM sqlite_schema WHERE lower(name) = 'prefs'", -1, &statement,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    std::string kind;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) kind = ColumnBytes(statement, 0);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return fail(rc);
    if (kind.empty()) {
        // A sound database of another program is not ours to add a table to or to switch to WAL.
        rc = sqlite3_prepare_v2(db_,
                                "SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'",
                                -1, &statement, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        std::string other;
        if ((rc = sqlite3_step(statement)) == SQLITE_ROW) other = ColumnBytes(statement, 0);
        sqlite3_finalize(statement);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
        if (!other.empty()) {
            reason = "an SQLite database of another program: it has \"" + other + "\" and no prefs table";
            return AttachResult::Unusable;
        }
        return AttachResult::Ok;  // a new, empty database: the table is added
    }
    if (kind != "table") {
        reason = "\"prefs\" is a " + kind + ", not a table";
        return AttachResult::Unusable;
    }

    rc = sqlite3_prepare_v2(db_, "SELECT lower(name), pk FROM pragma_table_info('prefs')", -1, &statement,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    bool hasKey = false, hasType = false, hasValue = false;
    int primaryKeyColumns = 0;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const std::string column = ColumnBytes(statement, 0);
        const bool primary = sqlite3_column_int(statement, 1) > 0;
        if (primary) ++primaryKeyColumns;
        if (column == "key" && primary) hasKey = true;
        if (column == "type") hasType = true;
        if (column == "value") hasValue = true;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return fail(rc);
    if (!hasKey || !hasType || !hasValue || primaryKeyColumns != 1) {
        reason = "its prefs table does not have the columns key (primary key), type and value";
        return AttachResult::Unusable;
    }
    hasTable = true;
    return AttachResult::Ok;
}

PrefStore::AttachResult PrefStore::LoadRows(std::string& reason) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &statement, nullptr);
    if (rc != SQLITE_OK) {
        reason = sqlite3_errmsg(db_);
        return MeansUnusable(rc) ? AttachResult::Unusable : AttachResult::Failed;
    }
    int unknown = 0;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (auto entry = DecodeRow(statement))
            entries_[entry->key] = std::move(*entry);
        else
            ++unknown;
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_);
        return MeansUnusable(rc) ? AttachResult::Unusable : AttachResult::Failed;
    }
    if (unknown > 0) {
        // Left in the file untouched: a later Set of the same key or a DeleteAll replaces them.
        Debug::LogError("PlayerPrefs: " + std::to_string(unknown) + " entr" + (unknown == 1 ? "y" : "ies") +
                        " in " + path_.string() + " have an unknown form and are ignored (kept in the file)");
    }
    return AttachResult::Ok;
}

PrefStore::AttachResult PrefStore::Configure(std::string& reason) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
    std::string mode;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) mode = ColumnBytes(statement, 0);
        sqlite3_finalize(statement);
    }
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_);
        return MeansUnusable(rc) ? AttachResult::Unusable : AttachResult::Failed;
    }
    if (mode != "wal") {
        Debug::LogWarning("PlayerPrefs: " + path_.string() + " keeps journal mode \"" + mode +
                          "\"; every write is still committed before it returns");
    }
    // NORMAL under WAL survives the death of the process; only a power cut may lose the last commits.
    if (!Exec("PRAGMA synchronous=NORMAL", reason)) return AttachResult::Failed;
    if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
              "value NOT NULL) WITHOUT ROWID",
              reason))
        return AttachResult::Failed;

    const struct {
        const char* sql;
        sqlite3_stmt** statement;
    } prepared[] = {
        {"INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", &upsert_},
        {"DELETE FROM prefs WHERE key = ?1", &remove_},
        {"DELETE FROM prefs", &removeAll_},
    };
    for (const auto& item : prepared) {
        rc = sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.statement, nullptr);
        if (rc != SQLITE_OK) {
            reason = sqlite3_errmsg(db_);
            return AttachResult::Failed;
        }
    }
    return AttachResult::Ok;
}

bool PrefStore::ProbeWrite(std::string& reason) {
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file is read-only";
        return false;
    }
    // Taking the write lock proves the file writable without changing a byte of it.
    if (!Exec("BEGIN IMMEDIATE", reason)) {
        reason = "it cannot be written: " + reason;
        return false;
    }
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return true;
}

void PrefStore::Detach() {
    for (sqlite3_stmt** statement : {&upsert_, &remove_, &removeAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
}

bool PrefStore::Exec(const char* sql, std::string& reason) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    reason = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

void PrefStore::ReportWriteError(const std::string& what, int rc) {
    // A failed bind leaves no message on the connection, so the code's own text stands in for it.
    const std::string detail = sqlite3_errcode(db_) == rc ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Debug::LogError("PlayerPrefs: " + what + " in " + path_.string() + ": " + detail +
                    "; the change holds only until the app quits");
}

}  // namespace engine
