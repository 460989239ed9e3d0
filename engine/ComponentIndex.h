#pragma once

// Engine use: what GameObject keeps to answer GetComponent by type without walking the class hierarchy of
// every component each time.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Component;

/// A small per-type identity: the address of one variable per type, the same in every translation unit.
template <class T>
const void* ComponentTypeKey() {
    static const char key = 0;
    return &key;
}

/// The components of an object by type, each type worked out on its first query and kept until the object's
/// components change (one is added or destroyed), so that repeated lookups are one short scan of pointers.
class ComponentIndex {
public:
    /// Turns a component into a pointer to T (as void*), or null when it is not a T.
    using Cast = void* (*)(Component*);

    /// The live components that are of the type, in the order they were added; valid until the next call.
    std::span<void* const> Find(const void* type, Cast cast,
                                const std::vector<std::unique_ptr<Component>>& components) const {
        for (const Entry& e : entries_)
            if (e.type == type) return {matches_.data() + e.begin, e.count};
        return Add(type, cast, components);
    }
    /// Forgets every type: the components changed.
    void Clear() {
        entries_.clear();
        matches_.clear();
    }

    /// Moves on whenever any object's components change; lets others keep answers derived from them.
    static std::uint64_t revision() { return revision_; }
    /// Marks a change of components or of activity somewhere, for those that keep derived answers.
    static void Touch() { ++revision_; }

private:
    std::span<void* const> Add(const void* type, Cast cast,
                               const std::vector<std::unique_ptr<Component>>& components) const;

    struct Entry {
        const void* type = nullptr;
        std::uint32_t begin = 0;
        std::uint32_t count = 0;
    };
    mutable std::vector<Entry> entries_;
    mutable std::vector<void*> matches_;
    static inline std::uint64_t revision_ = 1;
};

}  // namespace engine
