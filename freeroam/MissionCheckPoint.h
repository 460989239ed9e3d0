#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"

namespace sdk {
class MinimapItem;
}

namespace freeroam {

/// A mission giver: a trigger volume in the city that offers its mission on the phone while the player's
/// car is inside.
class MissionCheckPoint : public engine::MonoBehaviour {
    ENGINE_METHODS(MissionCheckPoint)
public:
    int MissionNumber = 0;                 ///< the mission it offers
    engine::Prefab checkpointSound;        ///< declared for the scene; the giver plays nothing
    sdk::MinimapItem* location = nullptr;  ///< the giver's icon on the minimap

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace freeroam
