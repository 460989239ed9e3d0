#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Transcript.h"

namespace app {

/// What the play script's transcript checks ask of a run, kept in place of the lines themselves, so that a
/// run's memory does not grow with its transcript however long it plays.
///
/// Event names and link addresses come from a fixed vocabulary (the names the game sends, the addresses of
/// its settings): each distinct event is kept once, with the time and place of its first line, each distinct
/// address once, and the links opened in order as references to their addresses. Log lines carry changing
/// values (ad response ids, positions, amounts), so of them only what a loaded script looks for is kept: each
/// text it looks for and whether a line has held it yet. The other kinds of line are not kept at all.
class TranscriptIndex {
public:
    /// How many of the last event lines a failed event check shows.
    static constexpr std::size_t kLastEvents = 5;

    /// Starts an empty index and makes it the one the checks read, until it goes or another comes.
    TranscriptIndex();
    ~TranscriptIndex();
    TranscriptIndex(const TranscriptIndex&) = delete;
    TranscriptIndex& operator=(const TranscriptIndex&) = delete;

    /// The index that the checks read, or null when the run keeps none.
    static const TranscriptIndex* Current();

    /// Takes one line of the transcript, as it is written.
    void Add(const engine::Transcript::Line& line);

    /// True when an event line had exactly this detail, or a detail that starts with it and a space (events
    /// may carry parameters after a space).
    bool EventWritten(const std::string& name) const;
    /// The first event line that EventWritten would count, or nothing.
    std::optional<engine::Transcript::Line> FirstEvent(const std::string& name) const;
    /// How many event lines were written.
    std::size_t eventCount() const { return eventCount_; }
    /// The details of the last kLastEvents event lines, oldest first.
    const std::deque<std::string>& lastEvents() const { return lastEvents_; }

    /// True when a link with exactly this address was opened.
    bool UrlOpened(const std::string& address) const { return urls_.count(address) > 0; }
    /// Every address opened, in order, repeats included.
    std::vector<std::string> UrlsOpened() const;
    /// The first url line, or nothing.
    const std::optional<engine::Transcript::Line>& firstUrl() const { return firstUrl_; }

    /// What one `expect log` line looks for: whether a log or error line written after the script loaded
    /// held the text. The script loads before its run writes a line, so that is every line of its run.
    class LogWatch {
    public:
        explicit LogWatch(std::string text) : text_(std::move(text)) {}
        const std::string& text() const { return text_; }
        /// True once a log or error line held the text.
        bool seen() const { return seen_; }

    private:
        friend class TranscriptIndex;
        std::string text_;
        bool seen_ = false;
    };
    /// Starts looking for a text in the log and error lines that the run's index takes from now on; lines
    /// of the same text share one watch while it has seen nothing.
    static std::shared_ptr<const LogWatch> WatchLog(const std::string& text);

private:
    // Where a distinct detail was first written: its time for the message, its place among all lines for
    // the order.
    struct First {
        double time = 0.0;
        std::uint64_t order = 0;
    };

    std::uint64_t lines_ = 0;
    std::map<std::string, First> events_;
    std::size_t eventCount_ = 0;
    std::deque<std::string> lastEvents_;
    std::set<std::string> urls_;
    std::vector<const std::string*> urlOrder_;  // elements of urls_, which a set never moves
    std::optional<engine::Transcript::Line> firstUrl_;
};

}  // namespace app
