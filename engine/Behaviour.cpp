#include "engine/Behaviour.h"

#include "engine/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (IsDestroyed()) return;
    GameObject* go = gameObject();
    if (go && go->activeInHierarchy() && !go->activationDeferred()) go->RefreshBehaviour(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
