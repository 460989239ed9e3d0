#pragma once

#include <string>

namespace classic {

/// A text property over one preference key.
class StoredString {
public:
    explicit StoredString(std::string key);
    StoredString(const StoredString&) = delete;
    /// Copies the other property's value, never its key.
    StoredString& operator=(const StoredString& other) { return *this = other.get(); }

    /// The stored text ("" when absent).
    std::string get() const;
    operator std::string() const { return get(); }
    /// Stores the text at once.
    StoredString& operator=(const std::string& value);

    const std::string& key() const { return key_; }

private:
    std::string key_;
};

}  // namespace classic
