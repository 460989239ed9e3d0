// Frame-loop costs: a frame of many behaviours, and a burst of invocations.
#include <benchmark/benchmark.h>

#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Spinner : public MonoBehaviour {
    ENGINE_METHODS(Spinner)
public:
    int updates = 0;
    int fired = 0;
    void Fire() { ++fired; }
    void Update() override { ++updates; }
};
void Spinner::Methods(MethodTable<Spinner>& m) { m.Add("Fire", &Spinner::Fire); }

void BM_FrameWith1000Behaviours(benchmark::State& state) {
    testing_support::TestWorld world;
    for (int i = 0; i < 1000; ++i) world.Make<Spinner>("S" + std::to_string(i));
    world.Frame();
    for (auto _ : state) world.Frame();
}
BENCHMARK(BM_FrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_ScheduleAndFire10000Invocations(benchmark::State& state) {
    testing_support::TestWorld world;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 100; ++i) spinners.push_back(world.Make<Spinner>("S" + std::to_string(i)));
    world.Frame();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) spinners[static_cast<std::size_t>(i % 100)]->Invoke("Fire", 0.0f);
        world.Frame();
    }
}
BENCHMARK(BM_ScheduleAndFire10000Invocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
