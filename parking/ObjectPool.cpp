/*
 * Start fills a queue with switched-off copies; GetPooledObject lends from the front and
 * ReturnToPool queues at the back, so the copy that has rested longest goes out next.
 */
#include "parking/ObjectPool.h"

#include "engine/Statics.h"

namespace parking {

engine::Ref<ObjectPool> ObjectPool::instance;
ENGINE_RESET_STATIC(ObjectPool::instance, nullptr);

void ObjectPool::Methods(engine::MethodTable<ObjectPool>&) {}

void ObjectPool::Start() {
    instance = this;
    pool.clear();
    // Without a template the pool stays empty, and GetPooledObject then returns null.
    if (!effectTemplate.valid()) return;
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject* copy = effectTemplate.Instantiate();
        if (!copy) continue;
        copy->SetActive(false);
        pool.emplace_back(copy);
    }
}

engine::GameObject* ObjectPool::GetPooledObject() {
    while (!pool.empty()) {
        engine::GameObject* pooled = pool.front().get();
        pool.pop_front();
        if (!pooled) continue;  // a copy destroyed by someone else is simply dropped
        pooled->SetActive(true);
        return pooled;
    }
    return nullptr;
}

// Hand a copy back once per loan: the queue is not searched for duplicates.
void ObjectPool::ReturnToPool(engine::GameObject* pooled) {
    if (!engine::IsAlive(pooled)) return;
    pooled->SetActive(false);
    pool.emplace_back(pooled);
}

}  // namespace parking
