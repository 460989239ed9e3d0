#include "app/TranscriptIndex.h"

namespace app {

namespace {

const TranscriptIndex* current = nullptr;

// The watches of the loaded scripts that have seen nothing yet, by text. A watch that has seen its text
// leaves, so each log line is held only against what is still looked for; one whose script is gone is dropped
// at the next log line, or by a sweep when the watches have doubled since the last (scripts loaded one after
// another without a run between them).
struct PendingWatches {
    std::map<std::string, std::weak_ptr<TranscriptIndex::LogWatch>> byText;
    std::size_t sweptAt = 0;
};
PendingWatches& Pending() {
    static PendingWatches pending;
    return pending;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

TranscriptIndex::TranscriptIndex() {
    current = this;
}

TranscriptIndex::~TranscriptIndex() {
    if (current == this) current = nullptr;
}

const TranscriptIndex* TranscriptIndex::Current() {
    return current;
}

void TranscriptIndex::Add(const engine::Transcript::Line& line) {
    const std::uint64_t order = lines_++;
    if (line.kind == "event") {
        events_.try_emplace(line.detail, First{line.time, order});
        ++eventCount_;
        lastEvents_.push_back(line.detail);
        if (lastEvents_.size() > kLastEvents) lastEvents_.pop_front();
    } else if (line.kind == "url") {
        urlOrder_.push_back(&*urls_.insert(line.detail).first);
        if (!firstUrl_) firstUrl_ = line;
    } else if (line.kind == "log" || line.kind == "error") {
        auto& pending = Pending().byText;
        for (auto it = pending.begin(); it != pending.end();) {
            const std::shared_ptr<LogWatch> watch = it->second.lock();
            if (watch && line.detail.find(watch->text_) == std::string::npos) {
                ++it;
                continue;
            }
            if (watch) watch->seen_ = true;
            it = pending.erase(it);
        }
    }
}

bool TranscriptIndex::EventWritten(const std::string& name) const {
    if (events_.count(name) > 0) return true;
    const std::string prefix = name + " ";
    const auto it = events_.lower_bound(prefix);
    return it != events_.end() && StartsWith(it->first, prefix);
}

std::optional<engine::Transcript::Line> TranscriptIndex::FirstEvent(const std::string& name) const {
    const std::pair<const std::string, First>* first = nullptr;
    const auto consider = [&first](const std::pair<const std::string, First>& entry) {
        if (!first || entry.second.order < first->second.order) first = &entry;
    };
    if (const auto exact = events_.find(name); exact != events_.end()) consider(*exact);
    const std::string prefix = name + " ";
    for (auto it = events_.lower_bound(prefix); it != events_.end() && StartsWith(it->first, prefix); ++it)
        consider(*it);
    if (!first) return std::nullopt;
    return engine::Transcript::Line{first->second.time, "event", first->first};
}

std::vector<std::string> TranscriptIndex::UrlsOpened() const {
    std::vector<std::string> opened;
    opened.reserve(urlOrder_.size());
    for (const std::string* address : urlOrder_) opened.push_back(*address);
    return opened;
}

std::shared_ptr<const TranscriptIndex::LogWatch> TranscriptIndex::WatchLog(const std::string& text) {
    PendingWatches& pending = Pending();
    if (pending.byText.size() >= 2 * pending.sweptAt + 64) {
        std::erase_if(pending.byText, [](const auto& entry) { return entry.second.expired(); });
        pending.sweptAt = pending.byText.size();
    }
    std::weak_ptr<LogWatch>& slot = pending.byText[text];
    if (std::shared_ptr<LogWatch> shared = slot.lock()) return shared;
    // Not made in one block with its count: a watch left behind by a finished script is freed at once.
    std::shared_ptr<LogWatch> watch(new LogWatch(text));
    slot = watch;
    return watch;
}

}  // namespace app
