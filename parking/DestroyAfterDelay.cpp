/*
 * Destroys the whole object, not just this component, once the delay counted from Start has run
 * out.
 */
#include "parking/DestroyAfterDelay.h"

#include "engine/GameObject.h"

namespace parking {

void DestroyAfterDelay::Methods(engine::MethodTable<DestroyAfterDelay>& m) {
    m.Add("DoThis", &DestroyAfterDelay::DoThis);
}

void DestroyAfterDelay::Start() {
    Invoke("DoThis", delay);
}

void DestroyAfterDelay::DoThis() {
    Destroy(gameObject());
}

}  // namespace parking
