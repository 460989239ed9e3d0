#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"

/// A moment kept in the preference store as text (the daily reward's last claim, the wheel's hourly stamp).
///
/// It is written in the culture-independent round-trip form: the device's culture can change between runs,
/// and a general date text read in another culture can come out months off, or not at all.
class StoredTime {
public:
    /// The stored form of a moment.
    static std::string Text(const engine::DateTime& moment);
    /// Reads a stored moment in the stored form or, for texts written in a culture's general form (as before
    /// the stored form was used), the current culture's; nothing for a text that is neither.
    static std::optional<engine::DateTime> Read(const std::string& text);
};
