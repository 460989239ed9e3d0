#include "parkingjam/LevelPoolHandler.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "parkingjam/EnvironmentSkinProduct.h"
#include "parkingjam/GameController.h"
#include "parkingjam/LevelDatabase.h"
#include "parkingjam/LevelObjectsSpawner.h"
#include "sdk/puzzlecore/Pools.h"

namespace parkingjam {

namespace {

std::map<const Obstacle*, sdk::Pool*> obstaclePools_;
std::map<const MovableObject*, sdk::Pool*> movablePools_;

const bool kResetRegistered = engine::Statics::Register([] {
    obstaclePools_.clear();
    movablePools_.clear();
});

template <class Kind>
void GiveBack(const std::map<const Kind*, sdk::Pool*>& pools, const Kind* kind, engine::GameObject* piece) {
    const auto it = pools.find(kind);
    if (it == pools.end() || !it->second || !engine::IsAlive(piece)) return;
    // Named after the pool again, so that a script never finds a piece of an earlier level by its name.
    piece->name = it->second->name();
    it->second->ReturnEntity(piece);
}

}  // namespace

void LevelPoolHandler::InitPools() {
    obstaclePools_.clear();
    movablePools_.clear();
    InitObstaclePools();
    InitMovablePools();
}

void LevelPoolHandler::InitObstaclePools() {
    const LevelDatabase* database = GameController::GetLevelDatabase();
    if (!database) return;
    const EnvironmentSkinProduct* skin = GameController::GetEnvironmentSkinProduct();
    for (int i = 0; i < database->ObstaclesCount(); ++i) {
        engine::Prefab model;
        if (skin && i < static_cast<int>(skin->obstacleModels.size()))
            model = skin->obstacleModels[static_cast<std::size_t>(i)].obstacleTemplate;
        obstaclePools_[database->GetObstacle(i)] = sdk::Pools::Create("Obstacle_" + std::to_string(i), model);
    }
}

void LevelPoolHandler::InitMovablePools() {
    const LevelDatabase* database = GameController::GetLevelDatabase();
    if (!database) return;
    for (int i = 0; i < database->MovableObjectsCount(); ++i) {
        const MovableObject* kind = database->GetMovableObject(i);
        movablePools_[kind] = sdk::Pools::Create(fmt::format("Movable_{0}x{1}", kind->size.x, kind->size.y),
                                                 kind->MovableTemplate());
    }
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

void LevelPoolHandler::DeleteObstaclePools() {
    LevelObjectsSpawner::ForgetObstacles();
    for (const auto& [kind, pool] : obstaclePools_) sdk::Pools::Delete(pool);
    obstaclePools_.clear();
}

void LevelPoolHandler::DeleteMovablesPools() {
    LevelObjectsSpawner::ForgetMovables();
    for (const auto& [kind, pool] : movablePools_) sdk::Pools::Delete(pool);
    movablePools_.clear();
}

void LevelPoolHandler::ResetObstaclesSkinPools() {
    ReturnObstaclesToPool();
    DeleteObstaclePools();
    InitObstaclePools();
    if (!GameController::StartStage && !LevelObjectsSpawner::IsMovablesEmpty())
        LevelObjectsSpawner::SpawnObstacles(true);
}

const std::map<const Obstacle*, sdk::Pool*>& LevelPoolHandler::obstaclePools() {
    return obstaclePools_;
}

const std::map<const MovableObject*, sdk::Pool*>& LevelPoolHandler::movablePools() {
    return movablePools_;
}

void LevelPoolHandler::OnDestroy() {
    // The pools' copies die with the scene; their listing must not outlive it.
    for (const auto& [kind, pool] : obstaclePools_) sdk::Pools::Release(pool);
    for (const auto& [kind, pool] : movablePools_) sdk::Pools::Release(pool);
    obstaclePools_.clear();
    movablePools_.clear();
}

}  // namespace parkingjam
