// Frame-loop costs: a frame of many behaviours, and a burst of invocations.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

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

// A behaviour with no per-frame work, as most of a scene's are (panels, markers, props).
class Quiet : public MonoBehaviour {
    ENGINE_METHODS(Quiet)
};
void Quiet::Methods(MethodTable<Quiet>&) {}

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

// The teardown runs: 10,000 and 30,000 objects, each size five times over (the median is the figure; a
// machine shared with other work moves single runs a lot), a short measured time each since making the
// objects again for every iteration takes far longer than tearing them down.
// The time of one object's teardown, beside the time of the whole.
void CountPerObject(benchmark::State& state, int count) {
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void TeardownSizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)
        ->Arg(30000)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// Tearing down N objects, each with a started behaviour: every one destroyed in the same frame, in the order
// they were made. The cost per object should not grow with N (the 30,000 run within about 3.5 times the
// 10,000 one).
void BM_DestroyObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::optional<testing_support::TestWorld> world;
    std::vector<GameObject*> objects;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        world.emplace();
        objects.clear();
        for (int i = 0; i < count; ++i)
            objects.push_back(world->Make<Quiet>("Q" + std::to_string(i))->gameObject());
        world->Frame();
        state.ResumeTiming();
        for (GameObject* object : objects) Object::Destroy(object);
        world->Frame();
    }
    CountPerObject(state, count);
}
BENCHMARK(BM_DestroyObjects)->Apply(TeardownSizes);

// The same objects gone with their scene: the unload that a scene change makes.
void BM_UnloadSceneOfObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::optional<testing_support::TestWorld> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        world.emplace();
        for (int i = 0; i < count; ++i) world->Make<Quiet>("Q" + std::to_string(i));
        world->Frame();
        state.ResumeTiming();
        world->scene().Unload();
    }
    CountPerObject(state, count);
}
BENCHMARK(BM_UnloadSceneOfObjects)->Apply(TeardownSizes);

// N objects below one parent, gone with it: a pool or a grid torn down whole.
void BM_DestroyParentOfObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::optional<testing_support::TestWorld> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        world.emplace();
        GameObject& parent = world->Create("Pool");
        for (int i = 0; i < count; ++i) world->Create("Q" + std::to_string(i), &parent).AddComponent<Quiet>();
        world->Frame();
        state.ResumeTiming();
        Object::Destroy(&parent);
        world->Frame();
    }
    CountPerObject(state, count);
}
BENCHMARK(BM_DestroyParentOfObjects)->Apply(TeardownSizes);

}  // namespace

BENCHMARK_MAIN();
