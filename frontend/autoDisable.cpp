/*
 * Being enabled schedules the destruction of the whole object, not just this component.
 */
#include "frontend/autoDisable.h"

#include "engine/GameObject.h"

namespace frontend {

void autoDisable::Methods(engine::MethodTable<autoDisable>&) {}

void autoDisable::OnEnable() {
    Destroy(gameObject(), kLifetime);
}

}  // namespace frontend
