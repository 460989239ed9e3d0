#include "engine/ComponentIndex.h"

#include "engine/Component.h"

namespace engine {

std::span<void* const> ComponentIndex::Find(const void* type, Cast cast,
                                            const std::vector<std::unique_ptr<Component>>& components) const {
    for (const Entry& e : entries_)
        if (e.type == type) return {matches_.data() + e.begin, e.count};
    Entry e;
    e.type = type;
    e.begin = static_cast<std::uint32_t>(matches_.size());
    for (const auto& c : components)
        if (!c->IsDestroyed())
            if (void* match = cast(c.get())) matches_.push_back(match);
    e.count = static_cast<std::uint32_t>(matches_.size()) - e.begin;
    entries_.push_back(e);
    return {matches_.data() + e.begin, e.count};
}

}  // namespace engine
