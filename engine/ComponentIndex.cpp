/*
 * Works out which live components match a type and appends them to one pool shared by every type.
 */
#include "engine/ComponentIndex.h"

#include "engine/Component.h"

namespace engine {

std::span<void* const> ComponentIndex::Add(const void* type, Cast cast,
                                           const std::vector<std::unique_ptr<Component>>& components) const {
    Entry e;
    e.type = type;
    // An offset, not a pointer: a later type's matches can make the pool reallocate.
    e.begin = static_cast<std::uint32_t>(matches_.size());
    for (const auto& c : components)
        if (!c->IsDestroyed())
            if (void* match = cast(c.get())) matches_.push_back(match);
    e.count = static_cast<std::uint32_t>(matches_.size()) - e.begin;
    entries_.push_back(e);
    return {matches_.data() + e.begin, e.count};
}

}  // namespace engine
