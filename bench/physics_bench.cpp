// 3D physics costs: one step of a small level (50 boxes resting and falling, with and without a driving car)
// and single ray queries.
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A floor, 25 boxes resting on it in a grid and 25 boxes in columns above, which fall and are lifted again
// every three seconds of simulation.
struct BoxLevel {
    std::vector<GameObject*> falling;

    explicit BoxLevel(testing_support::TestWorld& world) {
        auto& floor = world.Create("Floor");
        floor.transform()->SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>(Vector3(200, 1, 200));
        for (int i = 0; i < 50; ++i) {
            auto& box = world.Create("Box" + std::to_string(i));
            box.AddComponent<BoxCollider>();
            box.AddComponent<Rigidbody>();
            if (i < 25) {
                box.transform()->SetPosition({(i % 5) * 3.0f, 0.5f, (i / 5) * 3.0f});
            } else {
                falling.push_back(&box);
            }
        }
        Lift();
    }
    void Lift() {
        for (std::size_t i = 0; i < falling.size(); ++i) {
            const int n = static_cast<int>(i);
            falling[i]->transform()->SetPosition(
                {20.0f + (n % 5) * 3.0f, 2.0f + (n / 5) * 1.5f, (n % 5) * 2.0f});
            falling[i]->transform()->SetRotation(Quaternion::Euler(n * 7.0f, n * 11.0f, 0));
            falling[i]->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero());
        }
    }
};

// The car of the wheel tests, driving in a circle.
void AddDrivingCar(testing_support::TestWorld& world) {
    auto& car = world.Create("Car");
    car.transform()->SetPosition({-30, 0.3f, 0});
    car.AddComponent<Rigidbody>()->mass = 1200.0f;
    car.AddComponent<BoxCollider>(Vector3(1.8f, 1.2f, 4.2f), Vector3(0, 0.8f, 0));
    for (int i = 0; i < 4; ++i) {
        auto& go = world.Create("Wheel" + std::to_string(i), &car);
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
    BoxLevel level(world);
    if (withCar) AddDrivingCar(world);
    for (int i = 0; i < 100; ++i) Physics::Simulate(Time::fixedDeltaTime);
    int step = 0;
    for (auto _ : state) {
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
    BoxLevel level(world);
    for (int i = 0; i < 200; ++i) Physics::Simulate(Time::fixedDeltaTime);
    int i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const float x = static_cast<float>(i % 15);
        const float z = static_cast<float>((i / 15) % 15);
        ++i;
        benchmark::DoNotOptimize(Physics::Raycast({x, 20, z}, Vector3::down(), &hit));
    }
}
BENCHMARK(BM_RaycastDown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
