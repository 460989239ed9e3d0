// A parking level played with the car driving: how many game seconds the factory scene runs per wall second.
#include <benchmark/benchmark.h>

#include "common/Keys.h"
#include "content/parking/GameplayFactoryScene.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "parking/CarCollisions.h"
#include "parking/GameManager.h"
#include "sdk/vehicle/CarController.h"
#include "tests/support/CruiseDriver.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Level 1 with the first car driving round in a circle beside the start, clear of the bay and the barriers,
// so that the judge, the camera and the car's wheels all work every frame without the level ending.
void BM_ParkingLevelWithTheCarDriving(benchmark::State& state) {
    testing_support::TestWorld world;
    PlayerPrefs::SetInt(Keys::selected_level, 1);
    PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, 0);
    SceneManager::ClearBuild();
    SceneManager::AddToBuild("Gameplay_Factory", content::BuildGameplayFactory);
    SceneManager::LoadSceneNow("Gameplay_Factory");
    world.RunSeconds(2.0f);
    parking::GameManager* manager = parking::GameManager::Instance.get();
    if (!manager || !manager->targetCar) {
        state.SkipWithError("the factory scene has no car in play");
        return;
    }
    auto* car = manager->targetCar->GetComponent<sdk::CarController>();
    world.Make<testing_support::CruiseDriver>("Driver")->car = car;
    world.RunSeconds(3.0f);

    const int framesPerSecond = 60;
    for (auto _ : state) world.RunFrames(framesPerSecond);  // one game second
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["car_speed_kmh"] = car->speed;
    if (manager->targetCar->GetComponent<parking::CarCollisions>()->numberOfCollision != 3)
        state.SkipWithError("the car hit a barrier: the circle is no longer clear");
    SceneManager::ClearBuild();
}
BENCHMARK(BM_ParkingLevelWithTheCarDriving)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
BENCHMARK_MAIN();
