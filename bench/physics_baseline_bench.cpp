// What the 3D physics layer costs beyond Bullet itself: one world of boxes built twice, once through the
// engine (objects, colliders, rigid bodies, stepped by Physics::Simulate) and once directly on Bullet with
// the settings the engine gives it (shapes and margins, masses, friction, drag, sleeping thresholds, angular
// speed limit, the fixed step and the lifting of the falling boxes). Half of the boxes rest on the floor and
// fall asleep, the other half fall in columns and are lifted back every three seconds.
//
// BM_EngineOverRawBullet steps both worlds in alternating rounds in one process and reports the ratio of
// the median round times, with the awake bodies on each side to show that both simulate the same thing.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

constexpr int kLiftEvery = 150;  // steps: three seconds
constexpr float kFloorSize = 260.0f;
constexpr float kDt = 0.02f;  // the engine's fixed step

// The settings the engine gives every body and collider (a unit box collider on a default Rigidbody).
constexpr float kBodyFriction = 0.6f;
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;
constexpr float kBoxMargin = 0.04f;
constexpr float kAngularDrag = 0.05f;
constexpr float kMaxAngularVelocity = 7.0f;
const btVector3 kGravity(0.0f, -9.81f, 0.0f);

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// Where box `i` of `count` starts: the first half rests in a grid on the floor, the rest falls in columns of
// five beyond it.
struct Layout {
    int count = 0;
    int resting = 0;
    int restingWidth = 1;
    int columns = 1;
    int columnsWidth = 1;

    explicit Layout(int bodies) : count(bodies), resting(bodies / 2) {
        restingWidth = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(resting)))));
        columns = std::max(1, (count - resting) / 5);
        columnsWidth = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(columns)))));
    }

    bool Falling(int i) const { return i >= resting; }

    Pose Start(int i) const {
        if (!Falling(i))
            return {{(i % restingWidth) * 3.0f, 0.5f, (i / restingWidth) * 3.0f}, Quaternion::identity()};
        const int n = i - resting;
        const int column = n % columns;
        const int level = n / columns;
        const float x0 = restingWidth * 3.0f + 5.0f;
        return {{x0 + (column % columnsWidth) * 3.0f, 2.0f + level * 1.5f, (column / columnsWidth) * 3.0f},
                Quaternion::Euler(n * 7.0f, n * 11.0f, 0.0f)};
    }
};

// ---------------------------------------------------------------- the engine's world

class EngineBoxWorld {
public:
    explicit EngineBoxWorld(int bodies) : layout_(bodies) {
        auto& floor = world_.Create("Floor");
        floor.transform()->SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>(Vector3(kFloorSize, 1, kFloorSize));
        for (int i = 0; i < bodies; ++i) {
            auto& box = world_.Create("Box" + std::to_string(i));
            const Pose p = layout_.Start(i);
            box.transform()->SetPositionAndRotation(p.position, p.rotation);
            box.AddComponent<BoxCollider>();
            bodies_.push_back(box.AddComponent<Rigidbody>());
        }
        Physics::SyncTransforms();
    }

    void Step() {
        if (++steps_ % kLiftEvery == 0) Lift();
        Physics::Simulate(Time::fixedDeltaTime);
    }

    int Awake() const {
        return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(),
                                              [](const Rigidbody* b) { return !b->IsSleeping(); }));
    }

private:
    void Lift() {
        for (int i = layout_.resting; i < layout_.count; ++i) {
            Rigidbody* body = bodies_[static_cast<std::size_t>(i)];
            const Pose p = layout_.Start(i);
            body->transform()->SetPosition(p.position);
            body->transform()->SetRotation(p.rotation);
            body->SetVelocity(Vector3::zero());
        }
    }

    testing_support::TestWorld world_;
    Layout layout_;
    std::vector<Rigidbody*> bodies_;
    int steps_ = 0;
};

// ---------------------------------------------------------------- the same world on Bullet alone

class RawBoxWorld {
public:
    // Built in the engine's order of operations (bodies join shapeless as their components come, the floor at
    // the first sync, then each body gets its shape and re-enters the world), so that Bullet's arrays, and
    // with them its results, are the same on both sides.
    explicit RawBoxWorld(int bodies)
        : layout_(bodies),
          dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          floorShape_(btVector3(kFloorSize * 0.5f, 0.5f, kFloorSize * 0.5f)),
          boxShape_(btVector3(0.5f, 0.5f, 0.5f)) {
        world_.setGravity(kGravity);
        world_.setForceUpdateAllAabbs(false);
        floorShape_.setMargin(kBoxMargin);
        boxShape_.setMargin(kBoxMargin);

        for (int i = 0; i < bodies; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &emptyShape_, btVector3(1, 1, 1));
            info.m_friction = kBodyFriction;
            info.m_restitution = 0.0f;
            auto body = std::make_unique<btRigidBody>(info);
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setSleepingThresholds(kSleepLinear, kSleepAngular);
            body->setDamping(0.0f, 0.0f);
            Place(*body, layout_.Start(i));
            world_.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
            bodies_.push_back(std::move(body));
        }

        floor_.setCollisionShape(&floorShape_);
        floor_.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        floor_.forceActivationState(ISLAND_SLEEPING);
        floor_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        world_.addCollisionObject(&floor_, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);

        btVector3 inertia;
        boxShape_.calculateLocalInertia(1.0f, inertia);
        for (auto& body : bodies_) {
            body->setCollisionShape(&boxShape_);
            body->setMassProps(1.0f, inertia);
            body->updateInertiaTensor();
            body->setGravity(kGravity);
            body->activate(true);
            world_.updateSingleAabb(body.get());
            world_.removeRigidBody(body.get());
            world_.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        }
        // The first sync applies the layer matrix, which puts the static colliders back in too.
        world_.removeCollisionObject(&floor_);
        world_.addCollisionObject(&floor_, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }

    ~RawBoxWorld() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        world_.removeCollisionObject(&floor_);
    }

    void Step() {
        if (++steps_ % kLiftEvery == 0) Lift();
        // The engine's drag: a share of the angular velocity per step, and its angular speed limit after.
        const float angular = 1.0f - kAngularDrag * kDt;
        for (auto& b : bodies_) b->setAngularVelocity(b->getAngularVelocity() * angular);
        world_.stepSimulation(kDt, 0, kDt);
        for (auto& b : bodies_) {
            const btVector3 w = b->getAngularVelocity();
            if (w.length2() > kMaxAngularVelocity * kMaxAngularVelocity)
                b->setAngularVelocity(w * (kMaxAngularVelocity / w.length()));
        }
    }

    int Awake() const {
        return static_cast<int>(
            std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return b->isActive(); }));
    }

private:
    void Place(btRigidBody& body, const Pose& p) {
        // Normalised as a transform stores it and as the engine hands it to Bullet.
        const Quaternion q = p.rotation.normalized().normalized();
        const btTransform t(btQuaternion(q.x, q.y, q.z, q.w),
                            btVector3(p.position.x, p.position.y, p.position.z));
        body.setWorldTransform(t);
        body.setInterpolationWorldTransform(t);
        body.activate(true);
    }

    void Lift() {
        for (int i = layout_.resting; i < layout_.count; ++i) {
            btRigidBody& body = *bodies_[static_cast<std::size_t>(i)];
            body.setLinearVelocity(btVector3(0, 0, 0));
            Place(body, layout_.Start(i));
            world_.updateSingleAabb(&body);
        }
    }

    Layout layout_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape floorShape_;
    btBoxShape boxShape_;
    btEmptyShape emptyShape_;
    btCollisionObject floor_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    int steps_ = 0;
};

constexpr int kWarmUpSteps = 100;

template <class World>
void BM_Step(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpSteps; ++i) world.Step();
    for (auto _ : state) world.Step();
    state.counters["awake"] = world.Awake();
}

void BM_EngineWorld(benchmark::State& state) {
    BM_Step<EngineBoxWorld>(state);
}
BENCHMARK(BM_EngineWorld)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RawBulletWorld(benchmark::State& state) {
    BM_Step<RawBoxWorld>(state);
}
BENCHMARK(BM_RawBulletWorld)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// One iteration is a round of each world in turn; both step in lockstep, so they lift at the same steps.
void BM_EngineOverRawBullet(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    EngineBoxWorld engineWorld(bodies);
    RawBoxWorld rawWorld(bodies);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        engineWorld.Step();
        rawWorld.Step();
    }
    constexpr int kRound = kLiftEvery / 5;
    using Clock = std::chrono::steady_clock;
    std::vector<double> engineRounds, rawRounds;
    int engineAwake = 0, rawAwake = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kRound; ++i) engineWorld.Step();
        const auto t1 = Clock::now();
        for (int i = 0; i < kRound; ++i) rawWorld.Step();
        const auto t2 = Clock::now();
        engineRounds.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kRound);
        rawRounds.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count() / kRound);
        engineAwake += engineWorld.Awake();
        rawAwake += rawWorld.Awake();
    }
    const double engine = Median(engineRounds);
    const double raw = Median(rawRounds);
    const double rounds = static_cast<double>(std::max<std::size_t>(engineRounds.size(), 1));
    state.counters["engine_us"] = engine;
    state.counters["raw_us"] = raw;
    state.counters["engine_over_raw"] = raw > 0.0 ? engine / raw : 0.0;
    state.counters["engine_awake"] = engineAwake / rounds;
    state.counters["raw_awake"] = rawAwake / rounds;
}
BENCHMARK(BM_EngineOverRawBullet)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
