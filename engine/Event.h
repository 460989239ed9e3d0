#pragma once

#include <algorithm>
#include <functional>
#include <memory>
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
        Writable().emplace_back(id, std::move(handler));
        return id;
    }
    /// Unsubscribes; an unknown id does nothing.
    void Remove(int id) {
        if (!handlers_) return;
        const auto has = [id](const auto& entry) { return entry.first == id; };
        if (std::find_if(handlers_->begin(), handlers_->end(), has) == handlers_->end()) return;
        std::erase_if(Writable(), has);
    }
    void Clear() { handlers_.reset(); }
    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    /// Calls every subscriber; one that subscribes or leaves during the call takes effect afterwards.
    void Invoke(Args... args) const {
        if (!handlers_) return;
        // The list is shared, never changed in place while a call holds it: a change during the call makes
        // a new list, and this one (which the call keeps alive, even if the event itself goes) runs on.
        const std::shared_ptr<const List> snapshot = handlers_;
        for (const auto& [id, handler] : *snapshot)
            if (handler) handler(args...);
    }

private:
    using List = std::vector<std::pair<int, Handler>>;

    List& Writable() {
        if (!handlers_)
            handlers_ = std::make_shared<List>();
        else if (handlers_.use_count() > 1)
            handlers_ = std::make_shared<List>(*handlers_);
        return *handlers_;
    }

    std::shared_ptr<List> handlers_;
    int nextId_ = 1;
};

}  // namespace engine
