// Free roam with the car driving through the city: how many game seconds the "FreeMode" scene runs per wall
// second while the car drives laps round a block (up the middle avenue, along a street, down the next avenue
// and back), through the givers' triggers, with its distance tracker measuring.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/freeroam/FreeModeScene.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "freeroam/DistanceTracker.h"
#include "freeroam/GameManagerFreeMode.h"
#include "sdk/vehicle/CarController.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Follows a closed line of points on the ground at a steady speed, steering at a point a few metres ahead on
// the line, as a driver keeping to the middle of the road does.
class LapDriver : public MonoBehaviour {
public:
    sdk::CarController* car = nullptr;
    std::vector<Vector3> corners;
    float speed = 20.0f;      // km/h
    float lookAhead = 10.0f;  // metres
    int laps = 0;

    void FixedUpdate() override {
        if (!car || corners.size() < 2) return;
        const Vector3 at = Flat(car->transform()->position());
        // Where the car is along the current side of the lap; past its end, the next side begins.
        float along = Vector3::Dot(at - Corner(segment_), Side(segment_).normalized());
        if (along >= Side(segment_).magnitude()) {
            segment_ = (segment_ + 1) % corners.size();
            if (segment_ == 0) ++laps;
            along = Vector3::Dot(at - Corner(segment_), Side(segment_).normalized());
        }
        // The point to steer at lies `lookAhead` further on, on this side or round the corner on the next.
        std::size_t side = segment_;
        float ahead = std::max(along, 0.0f) + lookAhead;
        if (ahead > Side(side).magnitude()) {
            ahead -= Side(side).magnitude();
            side = (side + 1) % corners.size();
        }
        const Vector3 aim = Corner(side) + Side(side).normalized() * ahead;
        const Vector3 forward = Flat(car->transform()->forward()).normalized();
        const Vector3 right = Vector3::Cross(Vector3::up(), forward);
        const Vector3 to = aim - at;
        const float alpha = std::atan2(Vector3::Dot(to, right), Vector3::Dot(to, forward));
        const float wheel =
            std::atan(2.0f * car->Wheelbase() * std::sin(alpha) / std::max(to.magnitude(), 1.0f));
        const float steer =
            std::clamp(wheel * Mathf::Rad2Deg / std::max(car->CurrentSteerLimit(), 1.0f), -1.0f, 1.0f);
        car->SetScriptedInput(car->speed < speed ? 0.6f : 0.0f, steer);
    }

private:
    static Vector3 Flat(Vector3 v) {
        v.y = 0.0f;
        return v;
    }
    Vector3 Corner(std::size_t i) const { return Flat(corners[i]); }
    Vector3 Side(std::size_t i) const { return Corner((i + 1) % corners.size()) - Corner(i); }
    std::size_t segment_ = 0;
};

void BM_FreeRoamWithTheCarDriving(benchmark::State& state) {
    testing_support::TestWorld world;
    SceneManager::ClearBuild();
    SceneManager::AddToBuild(content::kFreeModeSceneName, content::BuildFreeModeScene);
    SceneManager::LoadSceneNow(content::kFreeModeSceneName);
    world.RunSeconds(1.0f);
    auto* manager = freeroam::GameManagerFreeMode::instance.get();
    GameObject* car = manager ? manager->AllCars.front() : nullptr;
    if (!car || !car->activeSelf()) {
        state.SkipWithError("the free-roam scene has no car in play");
        return;
    }
    auto* tracker = car->GetComponent<freeroam::DistanceTracker>();
    tracker->BeginMission();
    auto* driver = world.Make<LapDriver>("Driver");
    driver->car = car->GetComponent<sdk::CarController>();
    for (const char* crossing : {"CrossingC2", "CrossingC4", "CrossingD4", "CrossingD2"})
        driver->corners.push_back(SceneManager::FindByNameOrPath(crossing, true)->transform()->position());

    const int framesPerSecond = 60;
    for (auto _ : state) world.RunFrames(framesPerSecond);  // one game second
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["metres_driven"] = tracker->totalDistance;
    state.counters["laps"] = driver->laps;
    // At 20 km/h the car covers over 5 m a second; one stuck against a wall covers none.
    if (state.iterations() > 200 && tracker->totalDistance < 3.0f * static_cast<float>(state.iterations()))
        state.SkipWithError("the car did not keep driving: the lap is no longer clear");
    SceneManager::ClearBuild();
}
BENCHMARK(BM_FreeRoamWithTheCarDriving)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
BENCHMARK_MAIN();
