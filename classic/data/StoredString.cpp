/*
 * Passes text straight between callers and one preference key; an absent key and a stored empty
 * text read alike.
 */
#include "classic/data/StoredString.h"

#include "engine/PlayerPrefs.h"

namespace classic {

StoredString::StoredString(std::string key) : key_(std::move(key)) {}

std::string StoredString::get() const {
    return engine::PlayerPrefs::GetString(key_, "");
}

StoredString& StoredString::operator=(const std::string& value) {
    engine::PlayerPrefs::SetString(key_, value);
    return *this;
}

}  // namespace classic
