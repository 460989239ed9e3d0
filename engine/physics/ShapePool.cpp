#include "engine/physics/ShapePool.h"

namespace engine {

ShapePool& ShapePool::Get() {
    // Never destroyed: slots torn down at process exit may still hand shapes back.
    static ShapePool* pool = new ShapePool;
    return *pool;
}

void ShapePool::Free(btCollisionShape* shape) {
    if (!shape) return;
    shape->~btCollisionShape();
    cells_.Give(shape);
}

}  // namespace engine
