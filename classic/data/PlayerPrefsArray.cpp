#include "classic/data/PlayerPrefsArray.h"

#include <utility>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"

namespace classic {

using engine::PlayerPrefs;

namespace {

// The count a read may trust. Only this class writes the count, so anything outside 0..kMaxCount comes
// from a damaged store; reading it as empty keeps a garbage count from driving thousands of reads.
int StoredCount(const std::string& name) {
    const int count = PlayerPrefs::GetInt(PlayerPrefsArray::CountKey(name), 0);
    if (count < 0 || count > PlayerPrefsArray::kMaxCount) {
        engine::Debug::LogError("List '" + name + "' has an impossible stored count " +
                                std::to_string(count) + "; it reads as empty.");
        return 0;
    }
    return count;
}

// A list longer than a read would accept is cut, so that what is written can always be read back.
template <class T>
int WritableCount(const std::string& name, const std::vector<T>& array) {
    if (array.size() <= static_cast<std::size_t>(PlayerPrefsArray::kMaxCount))
        return static_cast<int>(array.size());
    engine::Debug::LogError("List '" + name + "' is longer than " +
                            std::to_string(PlayerPrefsArray::kMaxCount) +
                            " elements; only that many are stored.");
    return PlayerPrefsArray::kMaxCount;
}

// The count and every element go to the store in one commit: a kill half-way through leaves the list as it
// was or as it is now, never a new count over old or missing elements. The keys are written in the order
// they always were, count first.
template <class T, class MakeEntry>
void SetList(const std::string& name, const std::vector<T>& array, MakeEntry entry) {
    const int count = WritableCount(name, array);
    std::vector<PlayerPrefs::Entry> entries;
    entries.reserve(static_cast<std::size_t>(count) + 1);
    entries.push_back(PlayerPrefs::Entry::OfInt(PlayerPrefsArray::CountKey(name), count));
    for (int i = 0; i < count; ++i)
        entries.push_back(entry(PlayerPrefsArray::ElementKey(name, i), array[static_cast<std::size_t>(i)]));
    PlayerPrefs::SetAll(entries);
}

template <class T, class Read>
std::vector<T> GetList(const std::string& name, Read read) {
    const int count = StoredCount(name);
    std::vector<T> list;
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) list.push_back(read(PlayerPrefsArray::ElementKey(name, i)));
    return list;
}

}  // namespace

std::string PlayerPrefsArray::CountKey(const std::string& name) {
    return name + "_count";
}

std::string PlayerPrefsArray::ElementKey(const std::string& name, int index) {
    return name + "_" + std::to_string(index);
}

void PlayerPrefsArray::SetInt(const std::string& name, const std::vector<int>& array) {
    SetList(name, array,
            [](std::string key, int value) { return PlayerPrefs::Entry::OfInt(std::move(key), value); });
}

std::vector<int> PlayerPrefsArray::GetInt(const std::string& name) {
    return GetList<int>(name, [](const std::string& key) { return PlayerPrefs::GetInt(key, 0); });
}

void PlayerPrefsArray::SetFloat(const std::string& name, const std::vector<float>& array) {
    SetList(name, array,
            [](std::string key, float value) { return PlayerPrefs::Entry::OfFloat(std::move(key), value); });
}

std::vector<float> PlayerPrefsArray::GetFloat(const std::string& name) {
    return GetList<float>(name, [](const std::string& key) { return PlayerPrefs::GetFloat(key, 0.0f); });
}

void PlayerPrefsArray::SetString(const std::string& name, const std::vector<std::string>& array) {
    SetList(name, array, [](std::string key, const std::string& value) {
        return PlayerPrefs::Entry::OfString(std::move(key), value);
    });
}

std::vector<std::string> PlayerPrefsArray::GetString(const std::string& name) {
    return GetList<std::string>(name, [](const std::string& key) { return PlayerPrefs::GetString(key, ""); });
}

}  // namespace classic
