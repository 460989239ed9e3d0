#pragma once

#include <cstdint>

namespace engine {

namespace watched_detail {
inline std::uint64_t changes = 0;
}  // namespace watched_detail

/// Counts the assignments that changed a watched setting of any type, anywhere (see Watched).
inline std::uint64_t WatchedChanges() {
    return watched_detail::changes;
}
/// Counts a change of a setting that is set through a method rather than assigned.
inline void NoteWatchedChange() {
    ++watched_detail::changes;
}

/// A public setting that a system mirrors every step (the physics world mirrors bodies', colliders' and
/// objects' settings into Bullet). It reads and assigns like the plain value; assigning a different value
/// counts as a change anywhere, so that the mirror reads the settings again only after some changed.
template <class T>
class Watched {
public:
    Watched() = default;
    Watched(const T& value) : value_(value) {}
    Watched(const Watched&) = default;
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            NoteWatchedChange();
        }
        return *this;
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

    template <class U>
    Watched& operator+=(const U& other) {
        return *this = static_cast<T>(value_ + other);
    }
    template <class U>
    Watched& operator-=(const U& other) {
        return *this = static_cast<T>(value_ - other);
    }
    template <class U>
    Watched& operator*=(const U& other) {
        return *this = static_cast<T>(value_ * other);
    }
    template <class U>
    Watched& operator/=(const U& other) {
        return *this = static_cast<T>(value_ / other);
    }

private:
    T value_{};
};

}  // namespace engine
