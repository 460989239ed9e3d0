#include "parkingjam/LevelObjectsSpawner.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "parkingjam/GameAudioController.h"
#include "parkingjam/Level.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/LevelPoolHandler.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/MovableObject.h"
#include "parkingjam/ObstacleController.h"
#include "sdk/puzzlecore/Pool.h"
#include "sdk/tween/Tweens.h"

namespace parkingjam {

engine::Ref<LevelObjectsSpawner> LevelObjectsSpawner::instance;

namespace {

std::vector<engine::Ref<MovableController>> movables_;
std::vector<engine::Ref<ObstacleController>> obstacles_;
std::map<MovableObjectData, MovableState> savedMovables_;
ENGINE_RESET_STATIC(LevelObjectsSpawner::instance, nullptr);
ENGINE_RESET_STATIC(movables_, {});
ENGINE_RESET_STATIC(obstacles_, {});
ENGINE_RESET_STATIC(savedMovables_, {});

void ClearAll() {
    movables_.clear();
    obstacles_.clear();
    savedMovables_.clear();
}

template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& list) {
    std::vector<T*> live;
    for (const auto& r : list)
        if (r) live.push_back(r.get());
    return live;
}

float Pitch(int i, int n) {
    return 0.75f + 0.5f * static_cast<float>(i) / static_cast<float>(std::max(n, 1));
}

// Scale to 0.5 in `first` s, then to 1 in `second` s.
void BounceScale(engine::Transform* t, float firstScale, float first, float lastScale, float second,
                 sdk::Ease secondEase, sdk::Tween::Callback done = {}) {
    auto sequence = sdk::Tweens::NewSequence();
    sequence->Append(sdk::Tweens::Scale(t, firstScale, first)
                         ->SetEase(lastScale > firstScale ? sdk::Ease::Linear : sdk::Ease::InBack));
    sequence->Append(sdk::Tweens::Scale(t, lastScale, second)->SetEase(secondEase));
    sequence->SetTarget(t->gameObject());
    if (done) sequence->OnComplete(std::move(done));
}

}  // namespace

void LevelObjectsSpawner::Awake() {
    instance = this;
}

void LevelObjectsSpawner::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
        ClearAll();
    }
}

std::vector<MovableController*> LevelObjectsSpawner::movables() {
    return Live(movables_);
}
std::vector<ObstacleController*> LevelObjectsSpawner::obstacles() {
    return Live(obstacles_);
}
int LevelObjectsSpawner::MovablesCount() {
    return static_cast<int>(movables().size());
}
bool LevelObjectsSpawner::IsMovablesEmpty() {
    return MovablesCount() == 0;
}
MovableController* LevelObjectsSpawner::GetCar(int index) {
    const auto live = movables();
    if (index < 0 || index >= static_cast<int>(live.size())) return nullptr;
    return live[static_cast<std::size_t>(index)];
}

void LevelObjectsSpawner::SpawnObstacles(bool visible) {
    obstacles_.clear();
    const Level* level = LevelController::CurrentLevel;
    if (!level) return;
    for (int i = 0; i < level->ObstaclesCount(); ++i) {
        const ObstacleData& data = level->obstacles[static_cast<std::size_t>(i)];
        sdk::Pool* pool = LevelPoolHandler::GetObstaclePool(data.obstacle);
        engine::GameObject* piece = pool ? pool->GetEntity() : nullptr;
        auto* obstacle = piece ? piece->GetComponent<ObstacleController>() : nullptr;
        if (!obstacle) continue;
        piece->name = "Obstacle" + std::to_string(i);
        piece->transform()->SetLocalScale(engine::Vector3::one());
        obstacle->Init(data);
        piece->transform()->SetLocalScale(visible ? engine::Vector3::one() : engine::Vector3::zero());
        obstacles_.emplace_back(obstacle);
    }
}

void LevelObjectsSpawner::SpawnCars(bool visible) {
    for (MovableController* car : movables())
        LevelPoolHandler::ReturnToPool(car->Data().movableObject, car->gameObject());
    movables_.clear();
    const Level* level = LevelController::CurrentLevel;
    if (!level) return;
    for (std::size_t i = 0; i < level->movableObjects.size(); ++i) {
        const MovableObjectData& data = level->movableObjects[i];
        sdk::Pool* pool = LevelPoolHandler::GetMovablePool(data.movableObject);
        engine::GameObject* piece = pool ? pool->GetEntity() : nullptr;
        auto* car = piece ? piece->GetComponent<MovableController>() : nullptr;
        if (!car) continue;
        piece->name = "Car" + std::to_string(i);
        piece->transform()->SetLocalScale(engine::Vector3::one());
        car->Init(data);
        piece->transform()->SetLocalScale(visible ? engine::Vector3::one() : engine::Vector3::zero());
        movables_.emplace_back(car);
    }
}

void LevelObjectsSpawner::BounceIn() {
    if (!instance) return;
    instance->StartCoroutine(SpawnBounceCars());
    instance->StartCoroutine(SpawnBounceObstacles());
}

void LevelObjectsSpawner::HideCars() {
    if (instance) instance->StartCoroutine(HideBounceCars());
}

float LevelObjectsSpawner::BounceStep(int count) {
    if (count <= 4) return 0.05f;
    if (count <= 9) return 0.03f;
    return 0.016f;
}

namespace {

template <class Piece>
engine::Routine BounceInAll(std::vector<Piece*> pieces) {
    const int n = static_cast<int>(pieces.size());
    const float step = LevelObjectsSpawner::BounceStep(n);
    for (int i = 0; i < n; ++i) {
        if (engine::IsAlive(pieces[static_cast<std::size_t>(i)])) {
            BounceScale(pieces[static_cast<std::size_t>(i)]->transform(), 0.5f, 0.15f, 1.0f, 0.35f,
                        sdk::Ease::OutBack);
            GameAudioController::PlayBounceSpawnAudio(Pitch(i, n));
        }
        co_await engine::WaitForSeconds(step);
    }
    co_await engine::WaitForSeconds(step * static_cast<float>(n) + 0.5f);
}

// Shrinks the pieces away one after another, each disabled at its natural size once gone.
template <class Piece>
engine::Routine BounceOutAll(std::vector<Piece*> pieces) {
    const int n = static_cast<int>(pieces.size());
    const float step = LevelObjectsSpawner::BounceStep(n);
    for (int i = 0; i < n; ++i) {
        Piece* piece = pieces[static_cast<std::size_t>(i)];
        // A piece hidden meanwhile (a car gone, a skin's pieces put away) is back with its pool, perhaps
        // already in play again: it is not this bounce's to hide.
        if (engine::IsAlive(piece) && piece->gameObject()->activeSelf()) {
            engine::Ref<Piece> ref(piece);
            BounceScale(piece->transform(), 0.5f, 0.35f, 0.0f, 0.15f, sdk::Ease::Linear, [ref] {
                if (!ref) return;
                ref->Disable();
                ref->transform()->SetLocalScale(engine::Vector3::one());
            });
            GameAudioController::PlayBounceHideAudio(Pitch(i, n));
        }
        co_await engine::WaitForSeconds(step);
    }
    co_await engine::WaitForSeconds(step * static_cast<float>(n) + 0.5f);
}

}  // namespace

engine::Routine LevelObjectsSpawner::SpawnBounceCars() {
    SpawnCars(false);
    co_await BounceInAll(movables());
}

engine::Routine LevelObjectsSpawner::SpawnBounceObstacles() {
    SpawnObstacles(false);
    co_await BounceInAll(obstacles());
}

engine::Routine LevelObjectsSpawner::HideBounceCars() {
    co_await BounceOutAll(movables());
}

engine::Routine LevelObjectsSpawner::HideBounceObstacles() {
    const auto pieces = obstacles();
    co_await BounceOutAll(pieces);
    // Only what this bounce hid goes back: a level spawned meanwhile keeps its own obstacles.
    for (ObstacleController* obstacle : pieces) {
        if (!engine::IsAlive(obstacle)) continue;
        std::erase_if(obstacles_, [&](const auto& r) { return r == obstacle; });
        LevelPoolHandler::ReturnToPool(obstacle->Data().obstacle, obstacle->gameObject());
    }
}

void LevelObjectsSpawner::RemoveCar(MovableController* car) {
    if (!car) return;
    std::erase_if(movables_, [&](const auto& r) { return !r || r == car; });
    car->Disable();
    LevelPoolHandler::ReturnToPool(car->Data().movableObject, car->gameObject());
}

void LevelObjectsSpawner::DisableMovables() {
    for (MovableController* car : movables()) car->Disable();
}

void LevelObjectsSpawner::SetInteractables(MovableController* chosen) {
    for (MovableController* car : movables()) car->SetInteractable(car == chosen);
}

void LevelObjectsSpawner::ResetInteractables() {
    for (MovableController* car : movables()) car->SetInteractable(true);
}

void LevelObjectsSpawner::SaveCars() {
    savedMovables_.clear();
    for (MovableController* car : movables()) savedMovables_[car->Data()] = car->CreateState();
}

void LevelObjectsSpawner::RestoreCarsFromSave() {
    for (MovableController* car : movables()) {
        const auto it = savedMovables_.find(car->Data());
        if (it != savedMovables_.end()) car->Init(it->second, car->Data());
    }
}

void LevelObjectsSpawner::ReturnObstacles() {
    for (ObstacleController* obstacle : obstacles()) {
        obstacle->Disable();
        LevelPoolHandler::ReturnToPool(obstacle->Data().obstacle, obstacle->gameObject());
    }
    obstacles_.clear();
}

void LevelObjectsSpawner::ReturnMovables() {
    for (MovableController* car : movables()) {
        car->Disable();
        LevelPoolHandler::ReturnToPool(car->Data().movableObject, car->gameObject());
    }
    movables_.clear();
}

void LevelObjectsSpawner::ForgetObstacles() {
    obstacles_.clear();
}

void LevelObjectsSpawner::ForgetMovables() {
    movables_.clear();
    savedMovables_.clear();
}

}  // namespace parkingjam
