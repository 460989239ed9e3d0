#pragma once

#include <map>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "parkingjam/MovableObjectData.h"
#include "parkingjam/MovableState.h"

namespace parkingjam {

class MovableController;
class ObstacleController;

/// Places the current level's cars and obstacles from its data, with their bounce-in and bounce-out.
class LevelObjectsSpawner : public engine::MonoBehaviour {
public:
    static engine::Ref<LevelObjectsSpawner> instance;

    /// The level's cars still in play, in level-data order.
    static std::vector<MovableController*> movables();
    static std::vector<ObstacleController*> obstacles();
    static int MovablesCount();
    static bool IsMovablesEmpty();
    /// The car at the index, or null.
    static MovableController* GetCar(int index);

    static void SpawnObstacles(bool visible);
    static void SpawnCars(bool visible);
    /// Starts the bounce-in of the cars and of the obstacles.
    static void BounceIn();
    /// Starts the bounce-out of the cars.
    static void HideCars();
    static engine::Routine SpawnBounceCars();
    static engine::Routine HideBounceCars();
    static engine::Routine SpawnBounceObstacles();
    static engine::Routine HideBounceObstacles();
    /// The wait between two pieces of a bounce for that many pieces.
    static float BounceStep(int count);
    /// A car has driven out: off the list, disabled and back to its pool.
    static void RemoveCar(MovableController* car);
    static void DisableMovables();
    /// Only that car may be swiped.
    static void SetInteractables(MovableController* car);
    static void ResetInteractables();
    static void SaveCars();
    static void RestoreCarsFromSave();
    /// Engine of the pools: the listed pieces go back (the pools take every copy after this).
    static void ReturnObstacles();
    static void ReturnMovables();
    /// The pools are being deleted: the lists drop their pieces.
    static void ForgetObstacles();
    static void ForgetMovables();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace parkingjam
