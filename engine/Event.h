#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of subscribers called in the order they subscribed; each subscription has an id to remove it by.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes; returns the id that Remove takes.
    int Add(Handler handler) {
        const int id = nextId_++;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    /// Unsubscribes; an unknown id does nothing.
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }
    /// Calls every subscriber; one that subscribes or leaves during the call takes effect afterwards.
    void Invoke(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot)
            if (handler) handler(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
