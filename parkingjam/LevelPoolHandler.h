#pragma once

#include <map>

#include "engine/MonoBehaviour.h"

namespace engine {
class GameObject;
}
namespace sdk {
class Pool;
}

namespace parkingjam {

class MovableObject;
class Obstacle;

/// The object pools of the level's pieces: one per obstacle kind and one per car kind, made with the models
/// of the chosen skins. The pools of a skin are made once per scene and kept while another skin is chosen, so
/// that changing skins back and forth makes no new copies (a destroyed copy's memory lasts as long as the
/// scene).
class LevelPoolHandler : public engine::MonoBehaviour {
public:
    static void InitPools();
    static void InitObstaclePools();
    static void InitMovablePools();
    /// The pool of a kind, or null.
    static sdk::Pool* GetObstaclePool(const Obstacle* kind);
    static sdk::Pool* GetMovablePool(const MovableObject* kind);
    static void ReturnObstaclesToPool();
    static void ReturnMovablesToPool();
    static void ReturnEverythingToPool();
    /// Gives one piece back to the pool it came from (found by its kind), named after the pool again.
    static void ReturnToPool(const Obstacle* kind, engine::GameObject* piece);
    static void ReturnToPool(const MovableObject* kind, engine::GameObject* piece);
    /// Destroys the current skin's pools and clears the dictionary.
    static void DeleteObstaclePools();
    static void DeleteMovablesPools();
    /// Puts the current skin's pools aside, their copies hidden and kept for that skin's next choice, and
    /// clears the dictionary; Init... then takes the chosen skin's pools, made when first needed.
    static void StowObstaclePools();
    static void StowMovablePools();
    /// A new environment skin: obstacle pools rebuilt with its models, obstacles respawned when in play.
    static void ResetObstaclesSkinPools();
    static const std::map<const Obstacle*, sdk::Pool*>& obstaclePools();
    static const std::map<const MovableObject*, sdk::Pool*>& movablePools();

protected:
    void OnDestroy() override;
};

}  // namespace parkingjam
