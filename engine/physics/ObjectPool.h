#pragma once

// Private to engine/physics: objects of one type kept side by side.

#include <memory>
#include <new>
#include <utility>

#include "engine/physics/CellBlocks.h"

namespace engine {

template <class T>
class ObjectPool;

/// Destroys a pooled object and hands its cell back to its pool. Kept outside the pool so that a handle can
/// be declared where T is not yet complete.
template <class T>
struct PoolDeleter {
    ObjectPool<T>* pool = nullptr;
    void operator()(T* object) const { pool->Free(object); }
};

/// Owns one pooled object.
template <class T>
using PoolHandle = std::unique_ptr<T, PoolDeleter<T>>;

/// Makes objects of type T in blocks kept side by side instead of wherever the scene's allocations left room,
/// so that the passes over every one of them (Bullet's over its bodies, the world's over its slots) read
/// memory in order. The pool must outlive the handles it gives.
template <class T>
class ObjectPool {
public:
    using Handle = PoolHandle<T>;

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// A new object built from `args`, owned by the handle.
    template <class... Args>
    Handle Make(Args&&... args) {
        void* cell = cells_.Take();
        try {
            return Handle(new (cell) T(std::forward<Args>(args)...), PoolDeleter<T>{this});
        } catch (...) {
            cells_.Give(cell);
            throw;
        }
    }

private:
    friend struct PoolDeleter<T>;

    void Free(T* object) {
        if (!object) return;
        object->~T();
        cells_.Give(object);
    }

    // Cells start on cache lines, so that what an object keeps first shares one line.
    static constexpr std::size_t kLine = 64;
    CellBlocks<sizeof(T), (alignof(T) > kLine ? alignof(T) : kLine)> cells_;
};

}  // namespace engine
