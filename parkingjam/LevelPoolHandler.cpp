/*
 * Keeps the object pools of obstacles and cars in two dictionaries from kind to pool for the skins
 * now chosen, beside two maps that remember each skin's finished dictionary. The Init functions
 * look for a remembered set first and create pools only when there is none. A skin change stows,
 * then inits: pieces go home while the old dictionary still names their pools, and then the other
 * set takes its place. Both kinds of map hold the same raw pool pointers, so code that deletes
 * pools has to update both.
 */
#include "parkingjam/LevelPoolHandler.h"

#include <fmt/format.h>

#include <climits>

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "parkingjam/CarSkinProduct.h"
#include "parkingjam/EnvironmentSkinProduct.h"
#include "parkingjam/GameController.h"
#include "parkingjam/LevelDatabase.h"
#include "parkingjam/LevelObjectsSpawner.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/ObstacleController.h"
#include "sdk/puzzlecore/Pools.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

namespace {

std::map<const Obstacle*, sdk::Pool*> obstaclePools_;
std::map<const MovableObject*, sdk::Pool*> movablePools_;
// Every skin's pools made in this scene, by the skin's product id (kNoSkin without one).
std::map<int, std::map<const Obstacle*, sdk::Pool*>> obstaclePoolsBySkin_;
std::map<int, std::map<const MovableObject*, sdk::Pool*>> movablePoolsBySkin_;
// Gives the case without a skin a remembered set of its own; no product may use INT_MIN as its id.
constexpr int kNoSkin = INT_MIN;

ENGINE_RESET_STATIC(obstaclePools_, {});
ENGINE_RESET_STATIC(movablePools_, {});
ENGINE_RESET_STATIC(obstaclePoolsBySkin_, {});
ENGINE_RESET_STATIC(movablePoolsBySkin_, {});

// Hides a piece that goes back with its pool, with nothing of its animations left to run on it later.
void Stow(engine::GameObject* piece) {
    if (!engine::IsAlive(piece)) return;
    sdk::Tweens::Kill(piece);
    sdk::Tweens::Kill(piece->transform());
}

template <class Kind>
void DestroyPools(std::map<const Kind*, sdk::Pool*>& current,
                  std::map<int, std::map<const Kind*, sdk::Pool*>>& bySkin) {
    for (const auto& [kind, pool] : current) sdk::Pools::Delete(pool);
    // The skin's entry is found by comparing whole dictionaries, kinds and pool pointers alike.
    // The current one is cleared last, since an emptied dictionary would no longer match its
    // entry.
    std::erase_if(bySkin, [&](const auto& entry) { return entry.second == current; });
    current.clear();
}

// A kind without a pool or a piece already destroyed is passed over in silence. The lookup knows
// the kind but not the skin, so pieces have to go back before the dictionary changes, or they
// would land among another skin's models.
template <class Kind>
void GiveBack(const std::map<const Kind*, sdk::Pool*>& pools, const Kind* kind, engine::GameObject* piece) {
    const auto it = pools.find(kind);
    if (it == pools.end() || !it->second || !engine::IsAlive(piece)) return;
    // Named after the pool again, so that a script never finds a piece of an earlier level by its name.
    piece->name = it->second->name();
    it->second->ReturnEntity(piece);
}

}  // namespace

// With the by-skin maps emptied first, the two calls at the end create new pools even for a skin
// that had a set before.
void LevelPoolHandler::InitPools() {
    obstaclePools_.clear();
    movablePools_.clear();
    obstaclePoolsBySkin_.clear();
    movablePoolsBySkin_.clear();
    InitObstaclePools();
    InitMovablePools();
}

void LevelPoolHandler::InitObstaclePools() {
    const LevelDatabase* database = GameController::GetLevelDatabase();
    if (!database) return;
    const EnvironmentSkinProduct* skin = GameController::GetEnvironmentSkinProduct();
    const int skinId = skin ? skin->id : kNoSkin;
    if (const auto made = obstaclePoolsBySkin_.find(skinId); made != obstaclePoolsBySkin_.end()) {
        // Only pointers are copied, so clearing the dictionary later leaves the skin's remembered
        // set whole.
        obstaclePools_ = made->second;
        return;
    }
    obstaclePools_.clear();
    for (int i = 0; i < database->ObstaclesCount(); ++i) {
        // A kind beyond the skin's model list still gets a pool, with a default-made prefab: with
        // 3 models and 5 kinds, Obstacle_3 and Obstacle_4 are created that way.
        engine::Prefab model;
        if (skin && i < static_cast<int>(skin->obstacleModels.size()))
            model = skin->obstacleModels[static_cast<std::size_t>(i)].obstacleTemplate;
        obstaclePools_[database->GetObstacle(i)] = sdk::Pools::Create("Obstacle_" + std::to_string(i), model);
    }
    obstaclePoolsBySkin_[skinId] = obstaclePools_;
}

void LevelPoolHandler::InitMovablePools() {
    const LevelDatabase* database = GameController::GetLevelDatabase();
    if (!database) return;
    const CarSkinProduct* skin = GameController::CharacterSkinProduct();
    const int skinId = skin ? skin->id : kNoSkin;
    if (const auto made = movablePoolsBySkin_.find(skinId); made != movablePoolsBySkin_.end()) {
        movablePools_ = made->second;
        return;
    }
    movablePools_.clear();
    for (int i = 0; i < database->MovableObjectsCount(); ++i) {
        const MovableObject* kind = database->GetMovableObject(i);
        // The name carries the kind's size, such as Movable_1x2. The prefab comes from the kind
        // itself; the skin serves here only as the key of the set.
        movablePools_[kind] = sdk::Pools::Create(fmt::format("Movable_{0}x{1}", kind->size.x, kind->size.y),
                                                 kind->MovableTemplate());
    }
    movablePoolsBySkin_[skinId] = movablePools_;
}

sdk::Pool* LevelPoolHandler::GetObstaclePool(const Obstacle* kind) {
    const auto it = obstaclePools_.find(kind);
    return it == obstaclePools_.end() ? nullptr : it->second;
}

sdk::Pool* LevelPoolHandler::GetMovablePool(const MovableObject* kind) {
    const auto it = movablePools_.find(kind);
    return it == movablePools_.end() ? nullptr : it->second;
}

void LevelPoolHandler::ReturnToPool(const Obstacle* kind, engine::GameObject* piece) {
    GiveBack(obstaclePools_, kind, piece);
}

void LevelPoolHandler::ReturnToPool(const MovableObject* kind, engine::GameObject* piece) {
    GiveBack(movablePools_, kind, piece);
}

void LevelPoolHandler::ReturnObstaclesToPool() {
    LevelObjectsSpawner::ReturnObstacles();
    for (const auto& [kind, pool] : obstaclePools_)
        if (pool) pool->ReturnAll();
}

void LevelPoolHandler::ReturnMovablesToPool() {
    LevelObjectsSpawner::ReturnMovables();
    for (const auto& [kind, pool] : movablePools_)
        if (pool) pool->ReturnAll();
}

void LevelPoolHandler::ReturnEverythingToPool() {
    ReturnObstaclesToPool();
    ReturnMovablesToPool();
}

// The spawner drops its pieces first, so that its lists don't keep pieces of a deleted pool.
void LevelPoolHandler::DeleteObstaclePools() {
    LevelObjectsSpawner::ForgetObstacles();
    DestroyPools(obstaclePools_, obstaclePoolsBySkin_);
}

void LevelPoolHandler::DeleteMovablesPools() {
    LevelObjectsSpawner::ForgetMovables();
    DestroyPools(movablePools_, movablePoolsBySkin_);
}

// Animations are killed while the spawner's list can still be walked, then the pieces go back. The
// dictionary is cleared last because the return loops over it.
void LevelPoolHandler::StowObstaclePools() {
    for (ObstacleController* obstacle : LevelObjectsSpawner::obstacles()) Stow(obstacle->gameObject());
    ReturnObstaclesToPool();
    obstaclePools_.clear();
}

void LevelPoolHandler::StowMovablePools() {
    for (MovableController* car : LevelObjectsSpawner::movables()) Stow(car->gameObject());
    ReturnMovablesToPool();
    LevelObjectsSpawner::ForgetMovables();
    movablePools_.clear();
}

void LevelPoolHandler::ResetObstaclesSkinPools() {
    StowObstaclePools();
    InitObstaclePools();
    // Obstacles are placed again only outside the start stage and with cars left; otherwise the
    // pools wait for the next spawn.
    if (!GameController::StartStage && !LevelObjectsSpawner::IsMovablesEmpty())
        LevelObjectsSpawner::SpawnObstacles(true);
}

const std::map<const Obstacle*, sdk::Pool*>& LevelPoolHandler::obstaclePools() {
    return obstaclePools_;
}

const std::map<const MovableObject*, sdk::Pool*>& LevelPoolHandler::movablePools() {
    return movablePools_;
}

// Walking the by-skin maps reaches the current pools too, as Init stores each new set there as
// well.
void LevelPoolHandler::OnDestroy() {
    // The pools' copies die with the scene; their listing must not outlive it.
    for (const auto& [skin, pools] : obstaclePoolsBySkin_)
        for (const auto& [kind, pool] : pools) sdk::Pools::Release(pool);
    for (const auto& [skin, pools] : movablePoolsBySkin_)
        for (const auto& [kind, pool] : pools) sdk::Pools::Release(pool);
    obstaclePools_.clear();
    movablePools_.clear();
    obstaclePoolsBySkin_.clear();
    movablePoolsBySkin_.clear();
}

}  // namespace parkingjam
