// The vehicle package's cost per physics step: a small level of 50 boxes with the package's car driving in
// circles, run through the frame loop with one physics step per frame (so the car's controller, the wheels
// and the body solver are all in the figure), and the autopilot's share on top.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "sdk/vehicle/Autopilot.h"
#include "sdk/vehicle/CarBuilder.h"
#include "sdk/vehicle/CarController.h"
#include "tests/support/BoxLevel.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

sdk::CarController* AddCar(testing_support::TestWorld& world) {
    auto& car = world.Create("Car");
    car.transform()->SetPosition({-40, 0.05f, 0});
    return sdk::CarBuilder::Build(car);
}

// One frame of the loop per iteration, each holding exactly one physics step.
void RunSteps(benchmark::State& state, bool withCar, bool autopilot) {
    testing_support::TestWorld world;
    Engine& engine = Engine::Get();
    const float frameTime = engine.frameTime;
    engine.frameTime = Time::fixedDeltaTime;
    testing_support::BoxLevel level(world, 400.0f);
    sdk::CarController* car = withCar ? AddCar(world) : nullptr;
    engine.RunFrames(100);
    sdk::Autopilot* pilot = nullptr;
    if (car && autopilot) {
        pilot = car->gameObject()->AddComponent<sdk::Autopilot>();
        pilot->maxSeconds = 1e9f;
    } else if (car) {
        car->SetScriptedInput(0.4f, 0.6f);  // circles at a steady speed
    }
    int step = 0;
    for (auto _ : state) {
        if (++step % 150 == 0) {
            level.Lift();
            // A fresh far point every three seconds keeps the autopilot driving.
            if (pilot) pilot->Begin(car->transform()->position() + car->transform()->forward() * 60.0f);
        }
        if (pilot && step == 1)
            pilot->Begin(car->transform()->position() + car->transform()->forward() * 60.0f);
        engine.Frame();
    }
    engine.frameTime = frameTime;
}

void BM_StepFiftyBoxes(benchmark::State& state) {
    RunSteps(state, false, false);
}
BENCHMARK(BM_StepFiftyBoxes)->Unit(benchmark::kMicrosecond);

void BM_StepFiftyBoxesAndADrivingCar(benchmark::State& state) {
    RunSteps(state, true, false);
}
BENCHMARK(BM_StepFiftyBoxesAndADrivingCar)->Unit(benchmark::kMicrosecond);

void BM_StepFiftyBoxesAndAnAutopilotCar(benchmark::State& state) {
    RunSteps(state, true, true);
}
BENCHMARK(BM_StepFiftyBoxesAndAnAutopilotCar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
