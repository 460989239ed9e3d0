#pragma once

#include <string>

/// Writes to the shared progress kept in the preference store.
class Progress {
public:
    /// Adds to a stored int (absent reads 0) without wrapping past the int range, as a corrupt store might
    /// ask.
    static void AddToInt(const std::string& key, int amount);
};
