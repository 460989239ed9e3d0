// Level 1 of the parking-jam puzzle replayed by its recorded solution, from the scene's load to the complete
// screen: how many game seconds the puzzle runs per wall second.
#include <benchmark/benchmark.h>

#include "content/parkingjam/ParkingJamLevels.h"
#include "sdk/puzzlecore/PuzzleSettings.h"
#include "tests/parkingjam/PuzzleFixture.h"

namespace {

using namespace puzzle_test;

void BM_ParkingJamLevelOneBySolution(benchmark::State& state) {
    const auto database = content::MakeParkingJamDatabase();
    PuzzleOptions options;
    options.tutorials = content::MakeParkingJamTutorials(*database);
    Puzzle puzzle(database, options);
    const auto& solution = content::ParkingJamLevels()[0].solution;
    long long frames = 0;
    const int startFrame = engine::Time::frameCount;
    for (auto _ : state) {
        sdk::PuzzleSettings::SetInt("ActualLevelID", 0);
        engine::SceneManager::LoadSceneNow("ParkingJam");
        if (!puzzle.StartPlay()) {
            state.SkipWithError("the level did not start");
            return;
        }
        for (const content::SolutionStep& step : solution) {
            MovableController* car = Puzzle::Car(step.car);
            puzzle.Swipe(car, content::SwipeDrag(step.swipe));
            // A car that drove out is hidden and back in its pool.
            if (!puzzle.RunUntil([car] { return !car->gameObject()->activeSelf(); }, 6.0f)) {
                state.SkipWithError("a car of the solution did not drive out");
                return;
            }
        }
        GameObject* complete = parkingjam::GameJamManager::Instance->CompletePanel_1;
        if (!puzzle.RunUntil([complete] { return complete->activeSelf(); }, 5.0f)) {
            state.SkipWithError("the complete screen did not open");
            return;
        }
    }
    frames = engine::Time::frameCount - startFrame;
    const double gameSeconds = static_cast<double>(frames) / 60.0;
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_replay"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ParkingJamLevelOneBySolution)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
BENCHMARK_MAIN();
