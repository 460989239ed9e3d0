#pragma once

#include <string>

namespace classic {

/// A bool property over one preference key, stored as the int 1 or 0 and read as true when non-zero.
class StoredBool {
public:
    explicit StoredBool(std::string key);
    StoredBool(const StoredBool&) = delete;
    /// Copies the other property's value, never its key.
    StoredBool& operator=(const StoredBool& other) { return *this = other.get(); }

    /// True when the stored int is non-zero (false when absent).
    bool get() const;
    operator bool() const { return get(); }
    /// Stores 1 or 0 at once.
    StoredBool& operator=(bool value);

    const std::string& key() const { return key_; }

private:
    std::string key_;
};

}  // namespace classic
