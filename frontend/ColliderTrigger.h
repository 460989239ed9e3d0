#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace frontend {

/// Relays colliders entering and leaving its trigger volume to the scene's event lists, optionally only
/// those of one tag. Switching the component off (its enabled flag) stops the relay.
class ColliderTrigger : public engine::MonoBehaviour {
    ENGINE_METHODS(ColliderTrigger)
public:
    std::string tag;        ///< only colliders of this tag are relayed; empty relays every one
    engine::UIEvent enter;  ///< raised when a collider enters
    engine::UIEvent exit;   ///< raised when a collider leaves

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    bool Relays(const engine::Collider* other) const;
};

}  // namespace frontend
