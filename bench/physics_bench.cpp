// 3D physics costs: one step of a small level (50 boxes resting and falling, with and without a driving car)
// and single ray queries.
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/support/BoxLevel.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The car of the wheel tests, driving in a circle.
void AddDrivingCar(testing_support::TestWorld& world) {
    auto& car = world.Create("Car");
    car.transform()->SetPosition({-30, 0.3f, 0});
    car.AddComponent<Rigidbody>()->mass = 1200.0f;
    car.AddComponent<BoxCollider>(Vector3(1.8f, 1.2f, 4.2f), Vector3(0, 0.8f, 0));
    for (int i = 0; i < 4; ++i) {
        auto& go = world.Create("Wheel" + std::to_string(i), &car);
        // Indices 0 and 1 are the front pair at z 1.4, which steers; 2 and 3 are the rear pair,
        // which drives. Odd indices sit at x 0.8, even ones at -0.8, so wheel 3 lands at (0.8,
        // 0.5, -1.4).
        go.transform()->SetLocalPosition({i % 2 ? 0.8f : -0.8f, 0.5f, i < 2 ? 1.4f : -1.4f});
        auto* wheel = go.AddComponent<WheelCollider>();
        wheel->radius = 0.35f;
        if (i < 2)
            wheel->steerAngle = 15.0f;
        else
            wheel->motorTorque = 300.0f;
    }
}

void RunLevel(benchmark::State& state, bool withCar) {
    testing_support::TestWorld world;
    testing_support::BoxLevel level(world, 200.0f);
    if (withCar) AddDrivingCar(world);
    // These steps run before the timed loop, so building the level and its first 100 steps stay
    // out of the figure.
    for (int i = 0; i < 100; ++i) Physics::Simulate(Time::fixedDeltaTime);
    int step = 0;
    for (auto _ : state) {
        // The first lift comes at iteration 150, then every 150 after it. It runs inside the timed
        // loop, so its cost is spread over the steps.
        if (++step % 150 == 0) level.Lift();
        Physics::Simulate(Time::fixedDeltaTime);
    }
}

void BM_StepFiftyBoxes(benchmark::State& state) {
    RunLevel(state, false);
}
BENCHMARK(BM_StepFiftyBoxes)->Unit(benchmark::kMicrosecond);

void BM_StepFiftyBoxesAndADrivingCar(benchmark::State& state) {
    RunLevel(state, true);
}
BENCHMARK(BM_StepFiftyBoxesAndADrivingCar)->Unit(benchmark::kMicrosecond);

void BM_RaycastDown(benchmark::State& state) {
    testing_support::TestWorld world;
    testing_support::BoxLevel level(world, 200.0f);
    // Nothing is simulated once timing starts, so every ray meets the same scene.
    for (int i = 0; i < 200; ++i) Physics::Simulate(Time::fixedDeltaTime);
    int i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        // The rays walk a 15 by 15 grid, x fastest, and repeat after 225 queries: i = 37 gives x 7
        // and z 2.
        const float x = static_cast<float>(i % 15);
        const float z = static_cast<float>((i / 15) % 15);
        ++i;
        // DoNotOptimize keeps the compiler from dropping a query whose result is otherwise unused.
        benchmark::DoNotOptimize(Physics::Raycast({x, 20, z}, Vector3::down(), &hit));
    }
}
BENCHMARK(BM_RaycastDown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
