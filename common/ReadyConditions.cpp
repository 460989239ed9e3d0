/*
 * Keeps flag functions under ids that count up from 1 and polls them in the order they were added.
 */
#include "common/ReadyConditions.h"

int ReadyConditions::Add(std::function<bool()> condition) {
    const int id = nextId_++;
    conditions_.emplace_back(id, std::move(condition));
    return id;
}

void ReadyConditions::Remove(int id) {
    std::erase_if(conditions_, [id](const auto& entry) { return entry.first == id; });
}

bool ReadyConditions::Invoke() const {
    bool result = false;
    // Iterates over a copy, because a condition may add or remove entries while it runs.
    const auto snapshot = conditions_;
    for (const auto& [id, condition] : snapshot)
        if (condition) result = condition();
    // Flags are not combined: true followed by false answers false. An empty function is skipped
    // and keeps the earlier answer.
    return result;
}
