/*
 * Reads and writes settings through the preference store, under a prefixed key and with the
 * table's default passed along on each read. Defaults are kept as floats and converted to the type
 * asked for. A boolean is stored as the integer 1 or 0, so it shares its form with the integer
 * settings.
 */
#include "sdk/puzzlecore/PuzzleSettings.h"

#include <cmath>

#include "engine/PlayerPrefs.h"

namespace sdk {

namespace {

float DefaultOf(const std::string& name) {
    const auto& defaults = PuzzleSettings::Defaults();
    const auto it = defaults.find(name);
    return it == defaults.end() ? 0.0f : it->second;
}

}  // namespace

const std::map<std::string, float>& PuzzleSettings::Defaults() {
    static const std::map<std::string, float> defaults = {
        {"Vibration", 1.0f},     {"Volume", 1.0f},      {"CurrentLevelID", 0.0f},
        {"ActualLevelID", 0.0f}, {"CarSkinID", 0.0f},   {"EnvironmentSkinID", 0.0f},
        {"CoinsCountID", 0.0f},  {"KeysCountID", 0.0f}, {"LastKeyPickedLevelID", 0.0f},
    };
    return defaults;
}

int PuzzleSettings::GetInt(const std::string& name) {
    // The cast drops a fraction: Volume's 1.0 would read as 1, and a name outside the table as 0.
    return engine::PlayerPrefs::GetInt(StoredKey(name), static_cast<int>(DefaultOf(name)));
}

void PuzzleSettings::SetInt(const std::string& name, int value) {
    engine::PlayerPrefs::SetInt(StoredKey(name), value);
}

float PuzzleSettings::GetFloat(const std::string& name) {
    return engine::PlayerPrefs::GetFloat(StoredKey(name), DefaultOf(name));
}

void PuzzleSettings::SetFloat(const std::string& name, float value) {
    engine::PlayerPrefs::SetFloat(StoredKey(name), value);
}

bool PuzzleSettings::GetBool(const std::string& name) {
    // The default becomes 1 or 0 first: Vibration, if never written, reads true and CarSkinID
    // false. A stored integer other than 0 reads true.
    return engine::PlayerPrefs::GetInt(StoredKey(name), DefaultOf(name) != 0.0f ? 1 : 0) != 0;
}

void PuzzleSettings::SetBool(const std::string& name, bool value) {
    engine::PlayerPrefs::SetInt(StoredKey(name), value ? 1 : 0);
}

}  // namespace sdk
