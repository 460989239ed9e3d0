/*
 * A prop starts asleep; when an object tagged "Player" hits it, a pooled effect is placed at the
 * contact and a routine gives it back after two seconds.
 */
#include "parking/AddRigidbodyAtRuntime.h"

#include "engine/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "parking/ObjectPool.h"

namespace parking {

namespace {
const float kEffectSeconds = 2.0f;
}

void AddRigidbodyAtRuntime::Methods(engine::MethodTable<AddRigidbodyAtRuntime>&) {}

void AddRigidbodyAtRuntime::Start() {
    if (!body) body = GetComponent<engine::Rigidbody>();
    if (body) body->Sleep();
}

void AddRigidbodyAtRuntime::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("Player")) return;
    ObjectPool* pool = ObjectPool::instance.get();
    if (!pool) return;
    // A collision that reports no contacts falls back to the prop's own position.
    const engine::Vector3 point =
        collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
    engine::GameObject* effect = pool->GetPooledObject();
    if (!effect) return;
    effect->transform()->SetPositionAndRotation(point, engine::Quaternion::identity());
    StartCoroutine(ReturnEffectLater(effect));
}

// The reference is weak because the effect may be destroyed during the wait, hence the test after
// it.
engine::Routine AddRigidbodyAtRuntime::ReturnEffectLater(engine::Ref<engine::GameObject> effect) {
    co_await engine::WaitForSeconds(kEffectSeconds);
    if (!effect) co_return;
    effect->SetActive(false);
    // The pool is looked up again, as it too may have gone; the effect is then only hidden.
    if (ObjectPool* pool = ObjectPool::instance.get()) pool->ReturnToPool(effect.get());
}

}  // namespace parking
