#include "frontend/ColliderTrigger.h"

#include "engine/physics/Collider.h"

namespace frontend {

void ColliderTrigger::Methods(engine::MethodTable<ColliderTrigger>&) {}

bool ColliderTrigger::Relays(const engine::Collider* other) const {
    // Contacts reach switched-off behaviours too, so the switch is checked here.
    if (!enabled() || !other) return false;
    return tag.empty() || other->CompareTag(tag);
}

void ColliderTrigger::OnTriggerEnter(engine::Collider* other) {
    if (Relays(other)) enter.Invoke();
}

void ColliderTrigger::OnTriggerExit(engine::Collider* other) {
    if (Relays(other)) exit.Invoke();
}

}  // namespace frontend
