/*
 * Keeps no copy of the list: each query loads it through PlayerPrefsArray, and each change stores
 * it again as a whole.
 */
#include "classic/data/StoredList.h"

#include <algorithm>

#include "classic/data/PlayerPrefsArray.h"

namespace classic {

StoredList::StoredList(std::string key) : key_(std::move(key)) {}

std::vector<std::string> StoredList::get() const {
    return PlayerPrefsArray::GetString(key_);
}

StoredList& StoredList::operator=(const std::vector<std::string>& elements) {
    PlayerPrefsArray::SetString(key_, elements);
    return *this;
}

bool StoredList::Contains(const std::string& name) const {
    const std::vector<std::string> elements = get();
    return std::find(elements.begin(), elements.end(), name) != elements.end();
}

bool StoredList::Append(const std::string& name) {
    // The search and the append share this one loaded copy, so a duplicate returns before anything
    // is written.
    std::vector<std::string> elements = get();
    if (std::find(elements.begin(), elements.end(), name) != elements.end()) return false;
    elements.push_back(name);
    *this = elements;
    return true;
}

}  // namespace classic
