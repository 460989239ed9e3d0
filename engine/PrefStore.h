#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One open preference store behind PlayerPrefs: the values in memory and, for a file store, the
/// SQLite connection that every change is committed to. Not thread-safe; PlayerPrefs serialises calls.
class PrefStore {
public:
    using Entry = PlayerPrefs::Entry;

    /// A memory-only store holding `seed` (a later duplicate key wins).
    explicit PrefStore(const std::vector<Entry>& seed = {});
    /// Opens or creates `file`; an unreadable one is moved aside; any other failure is logged and gives a
    /// memory store.
    static std::unique_ptr<PrefStore> OpenFile(const std::filesystem::path& file);
    /// Opens `file` as `access` allows; null, with the reason in `error`, when it cannot serve that access.
    static std::unique_ptr<PrefStore> OpenFile(const std::filesystem::path& file, PrefsAccess access,
                                               std::string& error);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    /// The backing file; empty for a memory store.
    const std::filesystem::path& Path() const { return path_; }
    /// The entry under `key`, or null.
    const Entry* Find(const std::string& key) const;
    /// Every entry, keyed and so sorted by key.
    const std::map<std::string, Entry>& Entries() const { return entries_; }

    /// Stores `entry` in memory and commits it to the file; false when the file did not take it.
    bool Put(const Entry& entry);
    /// Stores every entry in memory and commits them to the file together, so that a process killed at any
    /// moment leaves all of them or none there; false (and none in the file) when the file did not take them.
    bool PutAll(const std::vector<Entry>& entries);
    /// Removes `key`; false when it was not there or the file did not take the change.
    bool Remove(const std::string& key);
    /// Removes every key; false when the store was already empty or the file did not take the change.
    bool RemoveAll();
    /// Folds the write-ahead log into the main file.
    void Checkpoint();

private:
    /// Outcome of attaching a file: usable, not a store at all (move it aside), or failed otherwise.
    enum class AttachResult { Ok, Unusable, Failed };

    /// Connects to `file`, checks it without writing, loads it, then (unless `readOnly`) sets it up and
    /// proves that it takes a write; `reason` says why not. Read-only, it creates nothing beside the file.
    AttachResult Attach(const std::filesystem::path& file, bool readOnly, std::string& reason);
    /// One attempt of Attach: read-write when `readOnlyUri` is empty, else read-only through that URI, with
    /// the write-ahead log's index kept in memory when `indexInMemory`.
    AttachResult Connect(const std::filesystem::path& file, const std::string& readOnlyUri,
                         bool indexInMemory, std::string& reason);
    /// Read-only checks: page integrity, no tables of another program, the shape of the prefs table.
    AttachResult Validate(std::string& reason, bool& hasTable);
    /// Takes and drops the write lock, so that a store which cannot be written is found at once.
    bool ProbeWrite(std::string& reason);
    /// Fills the cache from the table, skipping (and reporting) rows of an unknown form.
    AttachResult LoadRows(std::string& reason);
    /// The first writes: journal mode, sync level, the table, the kept statements.
    AttachResult Configure(std::string& reason);
    /// Finalises the statements and closes the connection, if any.
    void Detach();
    /// Runs one statement without results.
    bool Exec(const char* sql, std::string& reason);
    /// Logs a failed write with SQLite's reason for result code `rc`.
    void ReportWriteError(const std::string& what, int rc);
    /// Runs the kept upsert for one entry, logging `failure` when it fails; SQLite's result code
    /// (SQLITE_DONE when it was written).
    int Upsert(const Entry& entry, const std::string& failure);

    std::filesystem::path path_;
    std::map<std::string, Entry> entries_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
};

}  // namespace engine
