#include "engine/Behaviour.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (IsDestroyed()) return;
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy()) return;
    // Switching off is safe at any time; switching on during a build waits for the build's activation pass.
    if (!value || !go->activationDeferred())
        go->RefreshBehaviour(this);
    else
        Engine::Get().AddPendingActivation(go);
}

}  // namespace engine
