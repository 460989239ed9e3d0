#pragma once

#include <string>

namespace classic {

/// An int property over one preference key: every read and every write goes straight to the store.
class StoredInt {
public:
    /// Replaces the plain write where setting the value has effects of its own (the quality level).
    using Writer = void (*)(const std::string& key, int value);

    /// A property over `key`; with `indexLimit` > 0 a stored value outside 0..indexLimit-1 reads as 0.
    explicit StoredInt(std::string key, Writer writer = nullptr, int indexLimit = 0);
    StoredInt(const StoredInt&) = delete;
    /// Copies the other property's value, never its key.
    StoredInt& operator=(const StoredInt& other) { return *this = other.get(); }

    /// The stored value (0 when absent).
    int get() const;
    operator int() const { return get(); }
    /// Stores the value at once.
    StoredInt& operator=(int value);
    /// Adds in 64 bits and clamps to the int range, so a balance never wraps around.
    StoredInt& operator+=(long long delta);
    /// Subtracts in 64 bits and clamps to the int range.
    StoredInt& operator-=(long long delta);

    const std::string& key() const { return key_; }

private:
    std::string key_;
    Writer writer_;
    int indexLimit_;
};

}  // namespace classic
