// 2D physics costs: one step of the prize wheel, a kinematic body with eight wedge triggers and sixteen pegs,
// turned by its transform under a fixed pointer, with behaviours listening to every contact.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Enter, stay and exit calls share one total, so a lasting contact adds again with every stay
// call: the sum measures callback traffic, not distinct touches.
class ContactCounter : public MonoBehaviour {
public:
    long long contacts = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++contacts; }
    void OnTriggerStay2D(Collider2D*) override { ++contacts; }
    void OnTriggerExit2D(Collider2D*) override { ++contacts; }
    void OnCollisionEnter2D(const Collision2D&) override { ++contacts; }
    void OnCollisionStay2D(const Collision2D&) override { ++contacts; }
    void OnCollisionExit2D(const Collision2D&) override { ++contacts; }
};

/// Builds the wheel and returns its transform.
Transform* BuildWheel(testing_support::TestWorld& world, std::vector<ContactCounter*>& counters) {
    // The body sits on the root and the colliders on its descendants, so turning the returned
    // transform carries wedges and pegs together, while the pointer, made outside this hierarchy,
    // stays put.
    GameObject& wheel = world.Create("Wheel");
    wheel.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject& parts = world.Create("Parts", &wheel);
    // A fan of six points: the centre, then five at radius 2 from 67.5 to 112.5 degrees. It spans
    // 45 degrees, so eight turned copies close the circle.
    std::vector<Vector2> wedge{{0.0f, 0.0f}};
    for (int k = 0; k <= 4; ++k) {
        const float a = (67.5f + 11.25f * static_cast<float>(k)) * Mathf::Deg2Rad;
        wedge.push_back({2.0f * std::cos(a), 2.0f * std::sin(a)});
    }
    for (int i = 0; i < 8; ++i) {
        GameObject& segment = world.Create("Segment" + std::to_string(i), &parts);
        segment.transform()->SetLocalEulerAngles({0.0f, 0.0f, -45.0f * static_cast<float>(i)});
        segment.AddComponent<PolygonCollider2D>(wedge)->SetIsTrigger(true);
        counters.push_back(segment.AddComponent<ContactCounter>());
    }
    GameObject& pegs = world.Create("Pegs", &wheel);
    for (int k = 0; k < 16; ++k) {
        GameObject& peg = world.Create("Peg" + std::to_string(k), &pegs);
        // Angles run 11.25, 33.75 and on to 348.75 degrees, which puts two pegs in each wedge.
        const float a = (11.25f + 22.5f * static_cast<float>(k)) * Mathf::Deg2Rad;
        peg.transform()->SetLocalPosition({1.95f * std::cos(a), 1.95f * std::sin(a), 0.0f});
        peg.AddComponent<CircleCollider2D>(0.04f);
        counters.push_back(peg.AddComponent<ContactCounter>());
    }
    GameObject& pointer = world.Create("Pointer");
    pointer.transform()->SetPosition({0.0f, 2.2f, 0.0f});
    // With 0.6 as the full height, the box reaches down to y = 1.9, past the peg circle at 1.95,
    // so passing pegs meet it.
    pointer.AddComponent<BoxCollider2D>(Vector2(0.1f, 0.6f));
    counters.push_back(pointer.AddComponent<ContactCounter>());
    return wheel.transform();
}

void BM_WheelStep(benchmark::State& state) {
    testing_support::TestWorld world;
    std::vector<ContactCounter*> counters;
    Transform* wheel = BuildWheel(world, counters);
    world.Frame();
    PhysicsWorld2D& physics = PhysicsWorld2D::Get();
    float angle = 0.0f;
    for (auto _ : state) {
        // Wrapping keeps the angle small however long the run: 200 steps make one turn, and a peg
        // passes the pointer every 12.5 steps.
        angle = std::fmod(angle + 1.8f, 360.0f);  // 90 degrees a second, as a spin turns it
        wheel->SetEulerAngles({0.0f, 0.0f, angle});
        physics.Step(Time::fixedDeltaTime);
    }
    long long contacts = 0;
    for (const ContactCounter* c : counters) contacts += c->contacts;
    // Divided by the iterations here, so the counter needs no rate or averaging flag.
    state.counters["callbacks/step"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WheelStep)->Unit(benchmark::kMicrosecond);

void BM_WheelRaycast(benchmark::State& state) {
    testing_support::TestWorld world;
    std::vector<ContactCounter*> counters;
    BuildWheel(world, counters);
    world.Frame();
    // The wheel stays unturned, so the ray at y = 1 crosses the wedges but passes just under the
    // nearest pegs, centred at about y = 1.083 with radius 0.04. DoNotOptimize keeps the unused
    // result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Raycast({-5.0f, 1.0f}, {1.0f, 0.0f}, 10.0f));
}
BENCHMARK(BM_WheelRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
