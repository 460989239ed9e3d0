#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// The run's record of happenings (scene changes, events, ads, writes, log lines), one line each.
class Transcript {
public:
    /// One line: unscaled game time in seconds, a kind ("scene", "event", "ad", ...) and its detail.
    struct Line {
        double time;
        std::string kind;
        std::string detail;
        /// "12.34 kind detail".
        std::string Text() const;
    };
    using Listener = std::function<void(const Line&)>;

    /// Records a line; from another thread it is recorded on the main thread at its next drain.
    static void Write(const std::string& kind, const std::string& detail);
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// Starts keeping lines in memory for tests and the play script's checks.
    static void StartCapture();
    static const std::vector<Line>& Captured();
    /// True when a kept line of that kind has exactly that detail (or starts with it when `prefix`).
    static bool Contains(const std::string& kind, const std::string& detail, bool prefix = false);
    static void Reset();
};

}  // namespace engine
