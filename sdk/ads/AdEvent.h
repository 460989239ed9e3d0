#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

/// An event of an ad: the game subscribes on the main thread, the SDK raises it on its own thread.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    /// Subscribes a handler.
    AdEvent& operator+=(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
        return *this;
    }
    /// Drops every handler.
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    /// True when something subscribed.
    bool HasHandlers() const {
        std::lock_guard lock(mutex_);
        return !handlers_.empty();
    }
    /// Calls every handler on the calling thread (the SDK's); handlers run outside the lock.
    void Raise(Args... args) const {
        std::vector<Handler> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& handler : snapshot)
            if (handler) handler(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

}  // namespace sdk
