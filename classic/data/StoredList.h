#pragma once

#include <string>
#include <vector>

namespace classic {

/// A list-of-texts property in the list encoding of PlayerPrefsArray under one name.
class StoredList {
public:
    explicit StoredList(std::string key);
    StoredList(const StoredList&) = delete;
    /// Copies the other property's elements, never its key.
    StoredList& operator=(const StoredList& other) { return *this = other.get(); }

    /// The stored elements in order (empty when absent).
    std::vector<std::string> get() const;
    operator std::vector<std::string>() const { return get(); }
    /// Rewrites the whole list at once.
    StoredList& operator=(const std::vector<std::string>& elements);

    /// True when an element equals the name exactly.
    bool Contains(const std::string& name) const;
    /// Appends the name when no element equals it; false, and nothing written, when one does.
    bool Append(const std::string& name);

    const std::string& key() const { return key_; }

private:
    std::string key_;
};

}  // namespace classic
