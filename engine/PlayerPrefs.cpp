/*
 * Serves typed preferences from one process-wide store guarded by a mutex. Reads lock the shared
 * state, look the key up and copy the value out before unlocking. Writes and deletes change the
 * store under the lock, then tell the observer after releasing it, and only when the store reports
 * success. Opening, closing and resetting swap the store object inside the shared state.
 */
#include "engine/PlayerPrefs.h"

#include <charconv>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/PrefStore.h"

namespace engine {

namespace {

const std::string kDeletedText = "<deleted>";
const std::string kAllKeys = "*";

struct PrefsState {
    // Recursive because a debug-log listener, run while a write reports its error, may read the store.
    std::recursive_mutex mutex;
    // Null while closed, and before the first use.
    std::unique_ptr<PrefStore> store;
    PlayerPrefs::WriteObserver observer;
};

PrefsState& State() {
    // Built on first call, so static initialisers in other source files can use the store whatever
    // their order.
    static PrefsState state;
    return state;
}

// The open store; code that runs before any Open gets an empty memory store rather than a crash.
PrefStore& Store(PrefsState& state) {
    // Call with the mutex held. Even a plain read creates the store here, after which IsOpen
    // answers true.
    if (!state.store) state.store = std::make_unique<PrefStore>();
    return *state.store;
}

}  // namespace

PlayerPrefs::Entry PlayerPrefs::Entry::OfInt(std::string key, int value) {
    Entry entry;
    entry.key = std::move(key);
    entry.type = PrefType::Int;
    entry.intValue = value;
    return entry;
}

PlayerPrefs::Entry PlayerPrefs::Entry::OfFloat(std::string key, float value) {
    Entry entry;
    entry.key = std::move(key);
    entry.type = PrefType::Float;
    entry.floatValue = value;
    return entry;
}

PlayerPrefs::Entry PlayerPrefs::Entry::OfString(std::string key, std::string value) {
    Entry entry;
    entry.key = std::move(key);
    entry.type = PrefType::String;
    entry.stringValue = std::move(value);
    return entry;
}

std::string PlayerPrefs::Entry::ValueText() const {
    switch (type) {
        case PrefType::Int:
            return std::to_string(intValue);
        case PrefType::Float: {
            // The shortest form of any float fits in 32 characters, so the error code needs no
            // check. 0.1f gives "0.1" here, where std::to_string would give "0.100000".
            char text[32];
            const auto result = std::to_chars(text, text + sizeof text, floatValue);
            return std::string(text, result.ptr);
        }
        case PrefType::String:
            return stringValue;
    }
    // Reached only when the type holds none of the three enumerators.
    return {};
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The old connection goes first so that reopening the same file never holds it twice.
    state.store.reset();
    // This overload falls back to a memory store itself, so the pointer is set even when the file
    // cannot be opened.
    state.store = PrefStore::OpenFile(file);
}

bool PlayerPrefs::Open(const std::filesystem::path& file, PrefsAccess access, std::string& error) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The previous store is gone before the new file is tried, so a failed open leaves an empty
    // store, not the old values.
    state.store.reset();
    state.store = PrefStore::OpenFile(file, access, error);
    if (state.store) return true;
    state.store = std::make_unique<PrefStore>();
    return false;
}

void PlayerPrefs::OpenInMemory() {
    OpenInMemory({});
}

void PlayerPrefs::OpenInMemory(const std::vector<Entry>& seed) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Seed entries do not reach the observer, which stays set across the switch.
    state.store = std::make_unique<PrefStore>(seed);
}

void PlayerPrefs::Close() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Values held only in memory are lost here; the observer is kept.
    state.store.reset();
}

bool PlayerPrefs::IsOpen() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Tests the pointer directly, because going through Store would create a store and make the
    // answer always true.
    return state.store != nullptr;
}

std::filesystem::path PlayerPrefs::Path() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.store ? state.store->Path() : std::filesystem::path{};
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const Entry* entry = Store(state).Find(key);
    // Types are not converted: a key holding the float 2.0 yields the default here. The entry
    // belongs to the store, so it is read before the lock is released.
    return entry != nullptr && entry->type == PrefType::Int ? entry->intValue : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const Entry* entry = Store(state).Find(key);
    return entry != nullptr && entry->type == PrefType::Float ? entry->floatValue : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const Entry* entry = Store(state).Find(key);
    // The result is a copy, so it stays valid after another thread replaces or deletes the key.
    return entry != nullptr && entry->type == PrefType::String ? entry->stringValue : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Write(Entry::OfInt(key, value));
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Write(Entry::OfFloat(key, value));
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write(Entry::OfString(key, value));
}

void PlayerPrefs::SetAll(const std::vector<Entry>& entries) {
    bool stored = false;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        stored = Store(state).PutAll(entries);
    }
    // As with one write: a group the file refused holds for this run and is logged, but is not told.
    if (!stored) return;
    // Duplicates are told one by one: for a=1 followed by a=2 the observer hears both, although
    // only 2 remains stored. An empty group tells nothing.
    for (const Entry& entry : entries) Notify(entry.key, entry.ValueText());
}

bool PlayerPrefs::HasKey(const std::string& key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return Store(state).Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    // The lock must end with the inner block. The mutex is recursive, so if this function still
    // held it, Notify's own unlock would not release it and the observer would run with the store
    // locked.
    bool removed = false;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // False for an absent key as well as for a delete the file refused, so neither is told.
        removed = Store(state).Remove(key);
    }
    if (removed) Notify(key, kDeletedText);
}

void PlayerPrefs::DeleteAll() {
    bool removed = false;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // False when no entry was in memory, even if the file held rows of an unknown form that
        // this call deletes.
        removed = Store(state).RemoveAll();
    }
    if (removed) Notify(kAllKeys, kDeletedText);
}

void PlayerPrefs::Save() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Does nothing for a memory store, which has no database connection.
    Store(state).Checkpoint();
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::List() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::vector<Entry> entries;
    // Copies each entry, so the caller may change the store while walking the list.
    for (const auto& [key, entry] : Store(state).Entries()) entries.push_back(entry);
    return entries;
}

std::optional<PlayerPrefs::Entry> PlayerPrefs::Get(const std::string& key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    const Entry* entry = Store(state).Find(key);
    if (entry == nullptr) return std::nullopt;
    return *entry;
}

void PlayerPrefs::SetWriteObserver(WriteObserver observer) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.observer = std::move(observer);
}

void PlayerPrefs::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The store is replaced, not left null, so IsOpen is true afterwards, unlike after Close.
    state.store = std::make_unique<PrefStore>();
    state.observer = nullptr;
}

void PlayerPrefs::Write(Entry entry) {
    std::string valueText = entry.ValueText();
    bool stored = false;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Put replaces the value in memory before it tries the file, so a false result still
        // leaves the new value readable.
        stored = Store(state).Put(entry);
    }
    // A write the file refused holds for this run and is logged, but is not told as stored.
    if (stored) Notify(entry.key, valueText);
}

void PlayerPrefs::Notify(const std::string& key, const std::string& valueText) {
    WriteObserver observer;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // The copy keeps the callable alive if SetWriteObserver replaces it during the call. Since
        // the lock is dropped between a write and its notice, writes from two threads may be told
        // in a different order than they were stored.
        observer = state.observer;
    }
    // Outside the lock, so that the observer may read or even write the store.
    if (observer) observer(key, valueText);
}

}  // namespace engine
