/*
 * Maps a bool onto one integer preference; reads and assignments go straight to PlayerPrefs, and
 * no value is cached.
 */
#include "classic/data/StoredBool.h"

#include "engine/PlayerPrefs.h"

namespace classic {

StoredBool::StoredBool(std::string key) : key_(std::move(key)) {}

bool StoredBool::get() const {
    return engine::PlayerPrefs::GetInt(key_, 0) != 0;
}

StoredBool& StoredBool::operator=(bool value) {
    engine::PlayerPrefs::SetInt(key_, value ? 1 : 0);
    return *this;
}

}  // namespace classic
