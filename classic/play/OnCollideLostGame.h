#pragma once

#include "engine/MonoBehaviour.h"

namespace classic {

/// Placed on level objects for the scenes; a collision only looks whether a run exists.
class OnCollideLostGame : public engine::MonoBehaviour {
    ENGINE_METHODS(OnCollideLostGame)
protected:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace classic
