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
void Spinner::Methods(MethodTable<Spinner>& m) {
    m.Add("Fire", &Spinner::Fire);
}

// A frame of N active behaviours, each with an Update; the cost per behaviour should not grow with N.
void BM_FrameWithBehaviours(benchmark::State& state) {
    testing_support::TestWorld world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.Make<Spinner>("S" + std::to_string(i));
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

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
