#pragma once

#include <map>
#include <string>

namespace sdk {

/// The puzzle's key/value settings, kept in the preference store under "settings_" + key name; a key never
/// written reads the default of the settings asset.
class PuzzleSettings {
public:
    /// The stored key of a setting.
    static std::string StoredKey(const std::string& name) { return "settings_" + name; }

    static int GetInt(const std::string& name);
    static void SetInt(const std::string& name, int value);
    static float GetFloat(const std::string& name);
    static void SetFloat(const std::string& name, float value);
    static bool GetBool(const std::string& name);
    static void SetBool(const std::string& name, bool value);

    /// The settings asset: the default of each known key (0 for any other).
    static const std::map<std::string, float>& Defaults();
};

}  // namespace sdk
