/*
 * Drives the puzzle from scene load to win and on to the next level, mostly through statics. Start
 * picks the skins, repairs the stored level id and shows that level in the start stage; StartGame
 * leaves that stage and brings in the pieces, and a finish raises WinStage. Two stored ids carry
 * the progress: a running number that keeps climbing, and the database index really played, drawn
 * at random once the number passes the last level. Skin choices arrive through the store's
 * selection signal.
 */
#include "parkingjam/GameController.h"

#include <climits>

#include "common/Progress.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Statics.h"
#include "engine/render/QualitySettings.h"
#include "parkingjam/CameraController.h"
#include "parkingjam/CarSkinProduct.h"
#include "parkingjam/EnvironmentSkinProduct.h"
#include "parkingjam/GameConfigurations.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/LevelDatabase.h"
#include "parkingjam/LevelObjectsSpawner.h"
#include "parkingjam/LevelPoolHandler.h"
#include "parkingjam/UIController.h"
#include "parkingjam/UITouchHandler.h"
#include "sdk/puzzlecore/PuzzleSettings.h"
#include "sdk/puzzlecore/SkinStore.h"
#include "sdk/tween/Tweens.h"
#include "services/AdsManager.h"

namespace parkingjam {

using sdk::PuzzleSettings;

engine::Ref<GameController> GameController::instance;
bool GameController::StartStage = false;
bool GameController::WinStage = false;
int GameController::TurnsAfterRewardVideo = 5;
int GameController::eventLevel = 0;
std::shared_ptr<CarSkinProduct> GameController::characterSkinProduct;
std::shared_ptr<EnvironmentSkinProduct> GameController::environmentSkinProduct;
// These reset values, the initial ones above and those in ForgetScene must agree; a static added
// to one list belongs in the others too.
ENGINE_RESET_STATIC(GameController::instance, nullptr);
ENGINE_RESET_STATIC(GameController::StartStage, false);
ENGINE_RESET_STATIC(GameController::WinStage, false);
ENGINE_RESET_STATIC(GameController::TurnsAfterRewardVideo, 5);
ENGINE_RESET_STATIC(GameController::eventLevel, 0);
ENGINE_RESET_STATIC(GameController::characterSkinProduct, nullptr);
ENGINE_RESET_STATIC(GameController::environmentSkinProduct, nullptr);

void GameController::ForgetScene() {
    instance = nullptr;
    StartStage = false;
    WinStage = false;
    TurnsAfterRewardVideo = 5;
    eventLevel = 0;
    characterSkinProduct.reset();
    environmentSkinProduct.reset();
}

void GameController::Methods(engine::MethodTable<GameController>&) {}

// Gives null while no controller lives or the scene set no database, so callers check before use.
LevelDatabase* GameController::GetLevelDatabase() {
    return instance ? instance->levelDatabase.get() : nullptr;
}
GameConfigurations* GameController::GetGameConfigurations() {
    return instance ? instance->gameConfigurations.get() : nullptr;
}
CarSkinProduct* GameController::CharacterSkinProduct() {
    return characterSkinProduct.get();
}
EnvironmentSkinProduct* GameController::GetEnvironmentSkinProduct() {
    return environmentSkinProduct.get();
}

// The running number, counted from 0. It may lie beyond the database, so it must not be used as an
// index; ActualLevelId is the one to look levels up with. With 10 levels, a current id of 12 can
// go with an actual id of 3.
int GameController::CurrentLevelId() {
    return PuzzleSettings::GetInt("CurrentLevelID");
}
void GameController::SetCurrentLevelId(int value) {
    PuzzleSettings::SetInt("CurrentLevelID", value);
}
int GameController::ActualLevelId() {
    return PuzzleSettings::GetInt("ActualLevelID");
}
void GameController::SetActualLevelId(int value) {
    PuzzleSettings::SetInt("ActualLevelID", value);
}
int GameController::CarsSkinId() {
    return PuzzleSettings::GetInt("CarSkinID");
}
int GameController::EnvironmentSkinId() {
    return PuzzleSettings::GetInt("EnvironmentSkinID");
}
int GameController::CoinsCount() {
    return PuzzleSettings::GetInt("CoinsCountID");
}
void GameController::SetCoinsCount(int value) {
    PuzzleSettings::SetInt("CoinsCountID", value);
}

bool GameController::ExtraInterstitialCondition() {
    if (TurnsAfterRewardVideo < 5)
        engine::Debug::Log("[AdsManager]: Custom condition - TurnsAfterRewardVideo <= 4");
    // Holds from 5 up. Awake sets exactly 5, so the condition is met from the start of the scene
    // until the count is lowered.
    return TurnsAfterRewardVideo > 4;
}

void GameController::Awake() {
    instance = this;
    TurnsAfterRewardVideo = 5;
}

void GameController::Start() {
    // Read here rather than on creation: the store opens with the scene's catalogue, whatever the order.
    characterSkinProduct =
        std::dynamic_pointer_cast<CarSkinProduct>(sdk::SkinStore::GetSelectedProduct(sdk::ProductType::Car));
    environmentSkinProduct = std::dynamic_pointer_cast<EnvironmentSkinProduct>(
        sdk::SkinStore::GetSelectedProduct(sdk::ProductType::Environment));
    StartStage = true;
    WinStage = false;
    const LevelDatabase* database = levelDatabase.get();
    if (!database || database->LevelsCount() == 0) {
        engine::Debug::LogError("GameController: the level database holds no level; nothing to play");
        // With the flag down, StartGame returns at once, so a tap cannot ask for pieces of a level
        // that was not set up.
        StartStage = false;
        return;
    }
    // A stored id the database does not hold (an older, longer database, or a hand-edited store) starts
    // the first level, and the store is put right.
    int actual = ActualLevelId();
    if (!database->GetLevel(actual)) {
        engine::Debug::LogWarning("GameController: stored level " + std::to_string(actual) +
                                  " is not in the database; starting level 0");
        actual = 0;
        SetActualLevelId(actual);
    }
    LevelController::Init();
    StartLevel(actual, true);
    engine::QualitySettings::vSyncCount = 1;
    // Counted from 1, so index 0 is reported as 1. It is set once per scene and does not follow
    // levels that advance in place.
    eventLevel = actual + 1;
}

void GameController::OnEnable() {
    // Both ids are kept so that OnDisable can remove exactly these two registrations. Without the
    // removal, a disable and enable would register the static handlers twice.
    conditionId_ =
        AdsManager::ExtraInterstitialReadyConditions.Add(&GameController::ExtraInterstitialCondition);
    productSubscription_ = sdk::SkinStore::OnProductSelected().Add(&GameController::OnProductSelected);
}

void GameController::OnDisable() {
    AdsManager::ExtraInterstitialReadyConditions.Remove(conditionId_);
    sdk::SkinStore::OnProductSelected().Remove(productSubscription_);
}

void GameController::OnDestroy() {
    // The puzzle's statics belong to this scene: nothing of it may be read after it is gone.
    if (instance == this) ForgetScene();
}

void GameController::StartGame() {
    // A second tap-to-play (or the overlay after an in-place next level) must not spawn a second set.
    if (!StartStage) return;
    StartStage = false;
    LevelController::LoadObstaclesAndCars();
}

void GameController::NextLevel(bool withTransition) {
    CalculateNextLevel(withTransition);
}

namespace {

// Steps 1 to 3 of choosing the next level; false when the database has nothing to choose from.
bool AdvanceStoredLevel() {
    const LevelDatabase* database = GameController::GetLevelDatabase();
    if (!database || database->LevelsCount() == 0) {
        engine::Debug::LogError("GameController: the level database holds no level");
        return false;
    }
    // With 10 levels, a current id of 4 becomes 5 and index 5 is played. From 9 it becomes 10,
    // which is past the last index, so the index is drawn instead while the stored number stays
    // 10.
    const int current = GameController::CurrentLevelId();
    // Stops at INT_MAX, since adding 1 there would overflow. The level is still chosen below, by
    // the same branches.
    const int next = current < INT_MAX ? current + 1 : current;
    GameController::SetCurrentLevelId(next);
    const int count = database->LevelsCount();
    if (next < count) {
        GameController::SetActualLevelId(next);
    } else if (count == 1) {
        // One level leaves no other to draw: it is played again.
        GameController::SetActualLevelId(0);
    } else {
        const int old = GameController::ActualLevelId();
        // Draws until the index differs from the one just played: with old 3, a draw of 3 is
        // thrown away and a 7 is taken. The loop can end only because at least two levels exist
        // here; the single-level case is handled above.
        int drawn = old;
        while (drawn == old) drawn = engine::Random::Range(0, count);
        GameController::SetActualLevelId(drawn);
    }
    UITouchHandler::CanReplay = false;
    return true;
}

}  // namespace

// Stores the choice first, then starts whatever ActualLevelId now holds. When the database is
// empty, nothing is stored or started. Without the transition, the logo is shown only if the
// puzzle still waits for its first tap.
void GameController::CalculateNextLevel(bool withTransition) {
    if (!AdvanceStoredLevel()) return;
    if (withTransition)
        StartLevelWithTransition(ActualLevelId());
    else
        StartLevel(ActualLevelId(), StartStage);
}

void GameController::IncrementInLevel() {
    AdvanceStoredLevel();
}

// An id the database does not hold leaves the level on show untouched. The stage flags are not
// changed here; that is left to the callers.
void GameController::StartLevel(int levelId, bool withLogo) {
    const LevelDatabase* database = GetLevelDatabase();
    Level* level = database ? database->GetLevel(levelId) : nullptr;
    if (!level) return;
    if (withLogo)
        LevelController::InitLevelWithLogo(level);
    else
        LevelController::InitLevel(level);
    if (CameraController::instance) CameraController::instance->Init(*level);
    UIController::SetLevel(CurrentLevelId());
}

void GameController::StartLevelWithTransition(int levelId) {
    const LevelDatabase* database = GetLevelDatabase();
    Level* level = database ? database->GetLevel(levelId) : nullptr;
    if (!level) return;
    LevelController::InitLevelWithTransition(level);
    // The interface gets the running number, not the index played, so the count goes on rising
    // when levels are drawn at random.
    UIController::SetLevel(CurrentLevelId());
    // SkipLevel returns early while this flag is up, so it has to fall before the new level can be
    // skipped.
    WinStage = false;
}

// Steps back from the index played and pulls the running number down to it: current 12 with actual
// 3 becomes 2 and 2. At index 0 neither id changes and level 0 starts again.
void GameController::PreviousLevel() {
    if (ActualLevelId() >= 1) {
        SetActualLevelId(ActualLevelId() - 1);
        SetCurrentLevelId(ActualLevelId());
    }
    StartLevel(ActualLevelId(), StartStage);
}

void GameController::FirstLevel() {
    SetActualLevelId(0);
    SetCurrentLevelId(0);
    StartLevel(0, StartStage);
}

void GameController::PrevLevelDev() {
    // The pieces on show are put away before the other level is set up; PreviousLevel itself does
    // not clear them.
    LevelPoolHandler::ReturnEverythingToPool();
    LevelObjectsSpawner::DisableMovables();
    PreviousLevel();
}

void GameController::FirstLevelDev() {
    LevelPoolHandler::ReturnEverythingToPool();
    LevelObjectsSpawner::DisableMovables();
    FirstLevel();
}

void GameController::SkipLevel() {
    // A level is finished once: a second press (or the last car's exit) in the win stage would pay twice.
    if (WinStage || StartStage) return;
    LevelObjectsSpawner::HideCars();
    LevelController::FinishLevel();
    WinStage = true;
}

void GameController::FinishLevel() {
    WinStage = true;
}

void GameController::ReplayLevel() {
    if (!LevelController::isReplaying) LevelController::ReplayLevel();
}

void GameController::CollectCoins(int amount) {
    // Adds to the same stored value that CoinsCount reads; StoredKey turns the short name into the
    // key Progress works with. Spending comes through here too, with a negative amount.
    Progress::AddToInt(PuzzleSettings::StoredKey("CoinsCountID"), amount);
}

void GameController::SpendCoins(int amount) {
    CollectCoins(-amount);
}

void GameController::SetCarSkin(const std::shared_ptr<CarSkinProduct>& product) {
    if (!product) return;
    characterSkinProduct = product;
    PuzzleSettings::SetInt("CarSkinID", product->id);
    // Asked before the pools are stowed, because the answer has to describe the level as it stood
    // before the change.
    const bool carsRemain = !LevelObjectsSpawner::IsMovablesEmpty();
    LevelPoolHandler::StowMovablePools();
    LevelPoolHandler::InitMovablePools();
    // In the start stage no cars are out yet and StartGame brings them in later. In a level
    // already emptied, respawning would bring back cars that had left.
    if (!StartStage && carsRemain) LevelObjectsSpawner::SpawnCars(true);
}

void GameController::SetEnvironmentSkin(const std::shared_ptr<EnvironmentSkinProduct>& product) {
    if (!product) return;
    environmentSkinProduct = product;
    PuzzleSettings::SetInt("EnvironmentSkinID", product->id);
    LevelController::ResetEnvironment();
}

void GameController::OnProductSelected(sdk::StoreProduct* product) {
    if (!product) return;
    // A car skin is applied at once, an environment one a frame later. Only the id is passed on,
    // so the delayed step does not hold the product pointer.
    if (product->type == sdk::ProductType::Car)
        SelectCarSkin(product->id);
    else if (product->type == sdk::ProductType::Environment)
        SelectEnvironmentSkinNextFrame(product->id);
}

void GameController::SelectCarSkin(int productId) {
    if (!instance) return;
    auto car = std::dynamic_pointer_cast<CarSkinProduct>(sdk::SkinStore::GetProduct(productId));
    // The cast gives null for an unknown id or another kind of product. Choosing the skin already
    // in use stops here, which spares the level a rebuild of its pools.
    if (car && car != characterSkinProduct) SetCarSkin(car);
}

void GameController::SelectEnvironmentSkinNextFrame(int productId) {
    // Asked again when it runs: the store may have chosen another lot meanwhile, or the scene gone.
    sdk::Tweens::NextFrame([productId] {
        if (!instance) return;
        auto environment =
            std::dynamic_pointer_cast<EnvironmentSkinProduct>(sdk::SkinStore::GetProduct(productId));
        // If lots A and B are chosen in the same frame, the call for A finds B selected and gives
        // up, and the call for B applies it.
        if (!environment || environment != sdk::SkinStore::GetSelectedProduct(sdk::ProductType::Environment))
            return;
        if (environment != environmentSkinProduct) SetEnvironmentSkin(environment);
    });
}

}  // namespace parkingjam
