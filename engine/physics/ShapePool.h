#pragma once

// Private to engine/physics: where the colliders' Bullet shapes live.

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include <btBulletCollisionCommon.h>

#include "engine/physics/CellBlocks.h"

namespace engine {

/// Keeps the colliders' shapes side by side in blocks, in the order they are made, instead of wherever the
/// scene's allocations left room: Bullet reads a shape for every pair and every box it updates.
class ShapePool {
public:
    /// Hands a shape back to the pool.
    struct Deleter {
        void operator()(btCollisionShape* shape) const { Get().Free(shape); }
    };
    using Handle = std::unique_ptr<btCollisionShape, Deleter>;

    /// A new shape of type T (one of the primitive shapes colliders use).
    template <class T, class... Args>
    static Handle Make(Args&&... args) {
        static_assert(sizeof(T) <= kCellSize && alignof(T) <= kCellAlign);
        return Handle(new (Get().cells_.Take()) T(std::forward<Args>(args)...));
    }

private:
    static constexpr std::size_t kCellSize =
        std::max({sizeof(btBoxShape), sizeof(btSphereShape), sizeof(btCapsuleShape), sizeof(btCapsuleShapeX),
                  sizeof(btCapsuleShapeZ), sizeof(btEmptyShape)});
    static constexpr std::size_t kCellAlign = 16;

    static ShapePool& Get();
    void Free(btCollisionShape* shape);

    CellBlocks<kCellSize, kCellAlign> cells_;
};

}  // namespace engine
