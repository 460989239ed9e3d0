#pragma once

#include <map>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace parkingjam {

class EnvironmentController;
class Level;
class MovableController;

/// Builds, replays and finishes the level on screen.
class LevelController : public engine::MonoBehaviour {
    ENGINE_METHODS(LevelController)
public:
    static engine::Ref<LevelController> instance;
    /// The environment of the selected skin, made by Init.
    static engine::Ref<EnvironmentController> Environment;
    /// The level on screen.
    static Level* CurrentLevel;
    static bool isReplaying;
    /// Every environment made in this scene, by the skin's product id: a lot chosen again is shown again
    /// rather than made anew, since a destroyed one's memory lasts as long as the scene.
    static std::map<int, engine::Ref<EnvironmentController>> environments;

    /// Makes the environment of the selected skin and the pools.
    static void Init();
    static void InitLevel(Level* level);
    static void InitLevelWithLogo(Level* level);
    static void InitLevelWithTransition(Level* level);
    /// The first tap's bounce-in of the pieces.
    static void LoadObstaclesAndCars();
    static void DestroyLevel();
    static void ReplayLevel();
    static void ResetEnvironment();
    /// A car has driven out: it leaves the level, and the last one wins it.
    static void MovableFinished(MovableController* car);
    static void FinishLevel();
    /// The end point of the road a car entered; the left exit road for any road but bottom, right and top.
    static engine::Vector3 GetFinishPosition(const engine::Transform* road);
    /// True when another exiting car on the same road is close enough behind this one to make it wait.
    static bool IsOtherFinishingMovableClose(const MovableController* car);
    /// The puzzle coins a level of that many cars pays at that progress count.
    static int CoinAward(int carCount, int currentLevelId);

    /// Reached by Invoke, 1 s after a level's bounce-in began: input back on and the tutorial set up.
    void EnableInputAndTutorial();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The selected skin's environment: the one made earlier in this scene, shown again, or a new one.
    static EnvironmentController* EnvironmentOfSelectedSkin();
    /// Puts the statics back as they were before the scene: nothing of it may be read once it is gone.
    static void ForgetScene();

    engine::Routine Replay();
    engine::Coroutine replayRoutine_;
};

}  // namespace parkingjam
