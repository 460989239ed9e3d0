#pragma once

#include <string>

/// The game's debug-log helper; silent whenever the engine's log is switched off.
class Logging {
public:
    /// Writes the message to the engine's debug log, and nothing else.
    static void Log(const std::string& message);
};
