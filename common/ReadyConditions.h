#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

/// A combinable set of functions answering a flag: parts of the game add theirs and later remove them.
class ReadyConditions {
public:
    /// Adds a condition; returns the id that Remove takes.
    int Add(std::function<bool()> condition);
    /// Removes a condition; an unknown id does nothing.
    void Remove(int id);
    /// How many conditions are in.
    std::size_t Count() const { return conditions_.size(); }
    /// Calls every condition in order and answers the last one's flag (false when there is none).
    bool Invoke() const;
    /// Drops every condition.
    void Clear() { conditions_.clear(); }

private:
    std::vector<std::pair<int, std::function<bool()>>> conditions_;
    int nextId_ = 1;
};
