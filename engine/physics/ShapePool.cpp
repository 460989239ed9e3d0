#include "engine/physics/ShapePool.h"

namespace engine {

ShapePool& ShapePool::Get() {
    // Never destroyed: slots torn down at process exit may still hand shapes back.
    static ShapePool* pool = new ShapePool;
    return *pool;
}

void* ShapePool::Take() {
    if (free_.empty()) {
        blocks_.push_back(std::make_unique<Cell[]>(kBlock));
        Cell* block = blocks_.back().get();
        for (std::size_t i = kBlock; i > 0; --i) free_.push_back(block + (i - 1));
    }
    Cell* cell = free_.back();
    free_.pop_back();
    return cell->bytes;
}

void ShapePool::Free(btCollisionShape* shape) {
    if (!shape) return;
    shape->~btCollisionShape();
    free_.push_back(reinterpret_cast<Cell*>(shape));
}

}  // namespace engine
