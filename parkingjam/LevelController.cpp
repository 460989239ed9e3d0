#include "parkingjam/LevelController.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "engine/Transform.h"
#include "parkingjam/CameraController.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/EnvironmentSkinProduct.h"
#include "parkingjam/GameController.h"
#include "parkingjam/Level.h"
#include "parkingjam/LevelObjectsSpawner.h"
#include "parkingjam/LevelPoolHandler.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/MovableObject.h"
#include "parkingjam/TutorialController.h"
#include "parkingjam/UIController.h"
#include "parkingjam/UITouchHandler.h"

namespace parkingjam {

engine::Ref<LevelController> LevelController::instance;
engine::Ref<EnvironmentController> LevelController::Environment;
Level* LevelController::CurrentLevel = nullptr;
bool LevelController::isReplaying = false;
std::map<int, engine::Ref<EnvironmentController>> LevelController::environments;
ENGINE_RESET_STATIC(LevelController::instance, nullptr);
ENGINE_RESET_STATIC(LevelController::Environment, nullptr);
ENGINE_RESET_STATIC(LevelController::CurrentLevel, nullptr);
ENGINE_RESET_STATIC(LevelController::isReplaying, false);
ENGINE_RESET_STATIC(LevelController::environments, {});

void LevelController::ForgetScene() {
    instance = nullptr;
    Environment = nullptr;
    CurrentLevel = nullptr;
    isReplaying = false;
    environments.clear();
}

namespace {

constexpr float kInputDelay = 1.0f;

void ShowPlayButtons() {
    UIController::SetSkipButtonVisibility(true);
}

}  // namespace

void LevelController::Methods(engine::MethodTable<LevelController>& m) {
    m.Add("EnableInputAndTutorial", &LevelController::EnableInputAndTutorial);
}

void LevelController::Awake() {
    instance = this;
}

void LevelController::OnDestroy() {
    if (instance == this) ForgetScene();
}

EnvironmentController* LevelController::EnvironmentOfSelectedSkin() {
    const EnvironmentSkinProduct* skin = GameController::GetEnvironmentSkinProduct();
    if (!skin || !skin->skinTemplate.valid()) return nullptr;
    EnvironmentController* environment = environments[skin->id].get();
    if (environment) {
        environment->gameObject()->SetActive(true);
    } else {
        // Held under the controller, the one shown first among them, so that a name finds what is on screen
        // before a lot put away.
        engine::GameObject* made = skin->skinTemplate.Instantiate(instance ? instance->transform() : nullptr);
        environment = made ? made->GetComponent<EnvironmentController>() : nullptr;
        if (!environment) return nullptr;
        environments[skin->id] = environment;
    }
    environment->transform()->SetAsFirstSibling();
    return environment;
}

void LevelController::Init() {
    environments.clear();
    Environment = EnvironmentOfSelectedSkin();
    LevelPoolHandler::InitPools();
}

void LevelController::InitLevel(Level* level) {
    CurrentLevel = level;
    if (Environment) Environment->Init(*level, false);
    LevelPoolHandler::ReturnEverythingToPool();
    LevelObjectsSpawner::SpawnObstacles(true);
    LevelObjectsSpawner::SpawnCars(true);
    TutorialController::Init(level);
}

void LevelController::InitLevelWithLogo(Level* level) {
    CurrentLevel = level;
    if (Environment) Environment->Init(*level, true);
    LevelPoolHandler::ReturnEverythingToPool();
}

void LevelController::InitLevelWithTransition(Level* level) {
    UITouchHandler::Enabled = false;
    CurrentLevel = level;
    if (Environment) {
        Environment->HideWinPanel();
        Environment->NewLevelTransition(*level);
    }
    LevelObjectsSpawner::BounceIn();
    ShowPlayButtons();
    if (CameraController::instance) CameraController::instance->ChangeAngleToGamePosition(*level);
    if (instance) instance->Invoke("EnableInputAndTutorial", kInputDelay);
}

void LevelController::LoadObstaclesAndCars() {
    UITouchHandler::Enabled = false;
    if (Environment) Environment->FirstTap();
    LevelObjectsSpawner::BounceIn();
    if (instance) instance->Invoke("EnableInputAndTutorial", kInputDelay);
    ShowPlayButtons();
    if (CameraController::instance && CurrentLevel)
        CameraController::instance->ChangeAngleToGamePosition(*CurrentLevel);
}

void LevelController::EnableInputAndTutorial() {
    UITouchHandler::Enabled = true;
    TutorialController::Init(CurrentLevel);
}

void LevelController::DestroyLevel() {
    LevelPoolHandler::ReturnEverythingToPool();
    LevelObjectsSpawner::DisableMovables();
}

void LevelController::ReplayLevel() {
    if (!instance) return;
    if (instance->replayRoutine_) instance->StopCoroutine(instance->replayRoutine_);
    instance->replayRoutine_ = instance->StartCoroutine(instance->Replay());
}

engine::Routine LevelController::Replay() {
    isReplaying = true;
    co_await LevelObjectsSpawner::HideBounceCars();
    co_await LevelObjectsSpawner::SpawnBounceCars();
    isReplaying = false;
    replayRoutine_ = {};
}

void LevelController::ResetEnvironment() {
    EnvironmentController* old = Environment.get();
    EnvironmentController* fresh = EnvironmentOfSelectedSkin();
    if (!fresh || fresh == old) return;
    if ((GameController::WinStage || GameController::StartStage) && old)
        fresh->Init(*old);
    else if (CurrentLevel)
        fresh->Init(*CurrentLevel, false);
    // The old lot is put away, not destroyed: its win goes on here, and it is shown again when chosen again.
    if (old) old->Retire();
    Environment = fresh;
    LevelPoolHandler::ResetObstaclesSkinPools();
}

void LevelController::MovableFinished(MovableController* car) {
    LevelObjectsSpawner::RemoveCar(car);
    if (!LevelObjectsSpawner::IsMovablesEmpty()) return;
    // The skip button may have won the level already: it is finished once.
    if (GameController::WinStage) return;
    GameController::WinStage = true;
    FinishLevel();
}

int LevelController::CoinAward(int carCount, int currentLevelId) {
    const int doubled = 2 * carCount;
    const int parity = std::abs(currentLevelId % 2);
    if (doubled < 15) return 14 + parity;
    if (doubled < 26) return doubled;
    return 24 + parity;
}

void LevelController::FinishLevel() {
    UITouchHandler::Enabled = false;
    if (instance) instance->StartCoroutine(LevelObjectsSpawner::HideBounceObstacles());
    if (Environment) Environment->BlendToClear();
    if (!CurrentLevel) return;
    const int coins =
        CoinAward(static_cast<int>(CurrentLevel->movableObjects.size()), GameController::CurrentLevelId());
    if (Environment) Environment->ShowWinPanel(*CurrentLevel, coins);
    UIController::SetReplayButtonVisibility(false);
    UIController::SetSkipButtonVisibility(false);
    if (CameraController::instance) CameraController::instance->ChangeAngleToMenuPosition(*CurrentLevel);
}

engine::Vector3 LevelController::GetFinishPosition(const engine::Transform* road) {
    if (!Environment) return engine::Vector3::zero();
    return Environment->GetFinishPosition(road);
}

bool LevelController::IsOtherFinishingMovableClose(const MovableController* car) {
    if (!car) return false;
    const int ownLength = car->Length();
    const engine::Vector3 end = GetFinishPosition(car->Road());
    const float mine = engine::Vector3::Distance(car->Position(), end);
    for (MovableController* other : LevelObjectsSpawner::movables()) {
        if (!other || other == car) continue;
        if (!other->IsFinishing() || other->IsWaitingForOtherCarToPass() || other->Road() != car->Road())
            continue;
        const float theirs = engine::Vector3::Distance(other->Position(), end);
        const int otherLength = other->Length();
        if (mine <= theirs + static_cast<float>(otherLength) &&
            engine::Vector3::Distance(other->Position(), car->Position()) <
                static_cast<float>((ownLength + otherLength) / 2 + 10))
            return true;
    }
    return false;
}

}  // namespace parkingjam
