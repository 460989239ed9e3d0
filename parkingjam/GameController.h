#pragma once

#include <memory>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace sdk {
class StoreProduct;
}

namespace parkingjam {

class CarSkinProduct;
class EnvironmentSkinProduct;
class GameConfigurations;
class LevelDatabase;

/// Runs the puzzle's life: the stage flags, the stored progress, the skin choice and which level comes next.
class GameController : public engine::MonoBehaviour {
    ENGINE_METHODS(GameController)
public:
    /// The live controller; null once its scene is gone.
    static engine::Ref<GameController> instance;

    // Set by the scene.
    std::shared_ptr<LevelDatabase> levelDatabase;
    std::shared_ptr<GameConfigurations> gameConfigurations;

    static LevelDatabase* GetLevelDatabase();
    static GameConfigurations* GetGameConfigurations();
    static CarSkinProduct* CharacterSkinProduct();
    static EnvironmentSkinProduct* GetEnvironmentSkinProduct();

    static std::shared_ptr<CarSkinProduct> characterSkinProduct;            ///< the selected car skin
    static std::shared_ptr<EnvironmentSkinProduct> environmentSkinProduct;  ///< the selected lot
    static bool StartStage;            ///< the level is shown and waits for its first tap
    static bool WinStage;              ///< the level is won and its win panel is up
    static int TurnsAfterRewardVideo;  ///< next-level taps and x3 presses; 5 at start
    static int eventLevel;             ///< 1-based number of the level the scene started with

    // The stored progress and choices ("settings_" keys).
    static int CurrentLevelId();
    static void SetCurrentLevelId(int value);
    static int ActualLevelId();
    static void SetActualLevelId(int value);
    static int CarsSkinId();
    static int EnvironmentSkinId();
    static int CoinsCount();
    static void SetCoinsCount(int value);

    /// Read by the advertising manager's extra conditions: true once five turns passed since a video.
    static bool ExtraInterstitialCondition();

    /// The first tap: the pieces come in and play begins. Only in the start stage.
    static void StartGame();
    /// Next level (in place, with or without the transition).
    static void NextLevel(bool withTransition);
    static void CalculateNextLevel(bool withTransition);
    /// Advances the stored level without starting it (the scene is reloaded next).
    static void IncrementInLevel();
    static void StartLevel(int levelId, bool withLogo);
    static void StartLevelWithTransition(int levelId);
    static void PreviousLevel();
    static void FirstLevel();
    static void PrevLevelDev();
    static void FirstLevelDev();
    /// The skip button: the level ends as won (once).
    static void SkipLevel();
    static void FinishLevel();
    static void ReplayLevel();
    static void CollectCoins(int amount);
    static void SpendCoins(int amount);
    static void SetCarSkin(const std::shared_ptr<CarSkinProduct>& product);
    static void SetEnvironmentSkin(const std::shared_ptr<EnvironmentSkinProduct>& product);
    static void OnProductSelected(sdk::StoreProduct* product);
    /// Makes the store's car skin of that id the puzzle's, unless it already is (or no puzzle runs).
    static void SelectCarSkin(int productId);
    /// The same for an environment skin, one frame later: a lot takes effect the frame after its choice.
    static void SelectEnvironmentSkinNextFrame(int productId);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Puts the puzzle's statics back as before the scene: nothing of it may be read once it is gone.
    static void ForgetScene();

    int conditionId_ = 0;
    int productSubscription_ = 0;
};

}  // namespace parkingjam
