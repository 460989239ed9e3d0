#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Severity of a debug-log line.
enum class LogType { Log, Warning, Error, Exception };

/// The engine's debug log: an app-wide switch, listeners (the transcript) and a capture for tests.
class Debug {
public:
    /// One written line.
    struct Entry {
        LogType type;
        std::string message;
    };
    using Listener = std::function<void(LogType, const std::string&)>;

    /// The app-wide switch: while false, Log, LogWarning and LogError write nothing.
    static bool logEnabled;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    /// An exception caught by the engine; written even while the switch is off, as a crash report would be.
    static void LogException(const std::string& message);

    /// Adds a listener for every written line; returns its id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// Starts keeping every written line in memory (tests read them back with Captured).
    static void StartCapture();
    static const std::vector<Entry>& Captured();
    /// True when a captured line contains the given text.
    static bool CapturedContains(const std::string& text);
    static void ClearCapture();

    /// Back to the start state: switch on, no listeners, capture off.
    static void Reset();

private:
    static void Write(LogType type, const std::string& message);
};

}  // namespace engine
