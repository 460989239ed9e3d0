#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"

namespace sdk {
class MinimapItem;
}

namespace freeroam {

/// A checkpoint of a checkpoint mission: counts one task the first time the player's car passes through it,
/// then switches itself off.
class Checkpoint : public engine::MonoBehaviour {
    ENGINE_METHODS(Checkpoint)
public:
    engine::Prefab checkpointSound;        ///< copied once at the pass (it carries the pass sound)
    sdk::MinimapItem* location = nullptr;  ///< the checkpoint's icon on the minimap

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace freeroam
