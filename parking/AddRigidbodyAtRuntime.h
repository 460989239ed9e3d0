#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Rigidbody;
}

namespace parking {

/// A loose level prop: it rests where the scene put it until something touches it, and the player's car
/// knocking it shows a pooled hit effect at the point of contact.
class AddRigidbodyAtRuntime : public engine::MonoBehaviour {
    ENGINE_METHODS(AddRigidbodyAtRuntime)
public:
    engine::Rigidbody* body = nullptr;  ///< the prop's body; the one on the same object when left unset

protected:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine ReturnEffectLater(engine::Ref<engine::GameObject> effect);
};

}  // namespace parking
