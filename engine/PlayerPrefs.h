#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The kind of value a preference key holds.
enum class PrefType { Int, Float, String };

/// What a caller means to do with a store file, and so what opening it may change.
enum class PrefsAccess {
    Play,  ///< read and write; created when missing; an unreadable file is moved aside for a fresh one
    Edit,  ///< read and write; created when missing; an unreadable file is refused and left as it is
    Read,  ///< read only: nothing is created, moved or written; an unreadable or missing file is refused
};

/// The game's key-value preference store: int32, float and string values under text keys.
///
/// Reads come from memory; every Set and Delete on a file store is committed to SQLite before it
/// returns, so a process that dies loses no write that had returned. Nothing here throws: disk
/// errors are written to the debug log and the value still takes effect for this run.
class PlayerPrefs {
public:
    /// One stored key with its typed value; only the field of its type is meaningful.
    struct Entry {
        std::string key;                ///< the key, any bytes
        PrefType type = PrefType::Int;  ///< which of the three value fields holds the value
        int intValue = 0;               ///< the value of an Int entry
        float floatValue = 0.0f;        ///< the value of a Float entry
        std::string stringValue;        ///< the value of a String entry

        /// An entry holding an int.
        static Entry OfInt(std::string key, int value);
        /// An entry holding a float.
        static Entry OfFloat(std::string key, float value);
        /// An entry holding a string.
        static Entry OfString(std::string key, std::string value);
        /// The value as the transcript shows it: decimal int, shortest round-trip float, raw string.
        std::string ValueText() const;
    };
    /// Told of each write that was stored: key and value text; a delete sends "<deleted>", DeleteAll with
    /// the key "*". A write that the file refused is logged instead, and not told.
    using WriteObserver = std::function<void(const std::string& key, const std::string& valueText)>;

    /// Opens or creates the store file and its folders; an unreadable file is moved aside for a fresh one.
    /// Any other failure is logged and a memory store serves.
    static void Open(const std::filesystem::path& file);
    /// Opens the store file as `access` allows. False, with the reason in `error` and an empty memory store
    /// in place, when the file cannot serve that access; a file moved aside (Play) is logged.
    static bool Open(const std::filesystem::path& file, PrefsAccess access, std::string& error);
    /// Switches to an empty store that lives in memory only.
    static void OpenInMemory();
    /// Switches to a memory-only store holding the given entries (a later duplicate key wins).
    static void OpenInMemory(const std::vector<Entry>& seed);
    /// Closes the store; the next use opens an empty in-memory one.
    static void Close();
    /// True while a store (file or memory) is open.
    static bool IsOpen();
    /// The file behind the store; empty for a memory store or while closed.
    static std::filesystem::path Path();

    /// The int under `key`, or `defaultValue` when absent or of another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    /// The float under `key`, or `defaultValue` when absent or of another type.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    /// The string under `key`, or `defaultValue` when absent or of another type.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    /// Stores an int under `key`, replacing any value of any type.
    static void SetInt(const std::string& key, int value);
    /// Stores a float (bit for bit) under `key`, replacing any value of any type.
    static void SetFloat(const std::string& key, float value);
    /// Stores a string (any bytes, NULs included) under `key`, replacing any value of any type.
    static void SetString(const std::string& key, const std::string& value);
    /// Stores every entry (a later duplicate key wins) in one commit, so that a process that dies at any
    /// moment leaves the file with all of them or with none; the observer is then told of each in order.
    static void SetAll(const std::vector<Entry>& entries);

    /// True when `key` holds a value of any type.
    static bool HasKey(const std::string& key);
    /// Removes `key` and its value.
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
    /// Folds the write-ahead log into the main file; writes are already durable without it.
    static void Save();

    /// Every entry, sorted by key (byte order).
    static std::vector<Entry> List();
    /// The entry under `key`, if any.
    static std::optional<Entry> Get(const std::string& key);

    /// Sets the one observer told after each stored Set, and after a DeleteKey or DeleteAll that removed
    /// something.
    static void SetWriteObserver(WriteObserver observer);

    /// Back to the start state for tests: the store closed, an empty in-memory one in its place, no observer.
    static void Reset();

private:
    /// Stores one entry, then tells the observer.
    static void Write(Entry entry);
    /// Calls the observer outside the lock.
    static void Notify(const std::string& key, const std::string& valueText);
};

}  // namespace engine
