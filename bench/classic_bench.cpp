// A classic level played with the car driving: how many game seconds "1-ASIL BOLUM" runs per wall second.
#include <benchmark/benchmark.h>

#include "classic/play/StartPointScript.h"
#include "content/Content.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "sdk/vehicle/CarController.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "tests/support/CruiseDriver.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Level 2 (three lives, three stops) with the garage's first vehicle circling on the road: the run, the
// zones, the parking sensor, the follow camera, the HUD and the car's wheels all work every frame.
void BM_ClassicLevelWithTheCarDriving(benchmark::State& state) {
    testing_support::TestWorld world;
    content::RegisterScenes();
    PlayerPrefs::SetString("LoadingLevel", "2");
    SceneManager::LoadSceneNow("1-ASIL BOLUM");
    world.RunSeconds(1.5f);
    sdk::CarController* car = sdk::VehicleSettings::PlayerVehicle();
    classic::StartPointScript* run = classic::StartPointScript::activeScript.get();
    if (!car || !run) {
        state.SkipWithError("the level has no run or no car in play");
        return;
    }
    // 8 m up the road first, then a circle clear of the post behind the start, the walls and the stops.
    auto* driver = world.Make<testing_support::CruiseDriver>("Driver");
    driver->car = car;
    driver->turnPastZ = 8.0f;
    world.RunSeconds(5.0f);

    const int framesPerSecond = 60;
    for (auto _ : state) world.RunFrames(framesPerSecond);  // one game second
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["car_speed_kmh"] = car->speed;
    if (run->life != run->lifemax || run->failed)
        state.SkipWithError("the car hit something: the circle is not clear");
    SceneManager::ClearBuild();
}
BENCHMARK(BM_ClassicLevelWithTheCarDriving)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
BENCHMARK_MAIN();
