/*
 * Ties a named pool's life to this component, leaving the copies to the scene.
 */
#include "sdk/puzzlecore/ScenePool.h"

#include "sdk/puzzlecore/Pools.h"

namespace sdk {

void ScenePool::Awake() {
    pool_ = Pools::Create(poolName, prefab, size);
}

void ScenePool::OnDestroy() {
    Pools::Release(pool_);
    pool_ = nullptr;
}

}  // namespace sdk
