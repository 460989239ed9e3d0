// A car body on four raycast wheels: resting, driving, braking, steering, and wheels in the air.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/WheelCollider.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

/// A 1200 kg car, body box 1.8 x 1.2 x 4.2, on four wheels of radius 0.35 at the ends of its axles.
struct Car {
    GameObject* root = nullptr;
    Rigidbody* body = nullptr;
    WheelCollider* wheels[4] = {};  // front left, front right, rear left, rear right

    explicit Car(TestWorld& world, const Vector3& at = {0, 0.3f, 0}) {
        root = &world.Create("Car");
        root->transform()->SetPosition(at);
        body = root->AddComponent<Rigidbody>();
        body->mass = 1200.0f;
        root->AddComponent<BoxCollider>(Vector3(1.8f, 1.2f, 4.2f), Vector3(0, 0.8f, 0));
        const char* names[4] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
        for (int i = 0; i < 4; ++i) {
            auto& go = world.Create(names[i], root);
            go.transform()->SetLocalPosition({i % 2 ? 0.8f : -0.8f, 0.5f, i < 2 ? 1.4f : -1.4f});
            wheels[i] = go.AddComponent<WheelCollider>();
            wheels[i]->radius = 0.35f;
        }
    }
    void Drive(float torque) { wheels[2]->motorTorque = wheels[3]->motorTorque = torque; }
    void Brake(float torque) {
        for (auto* w : wheels) w->brakeTorque = torque;
    }
    void Steer(float degrees) { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }
    Vector3 position() const { return root->transform()->position(); }
    float speed() const { return body->velocity().magnitude(); }
};

TEST(WheelCollider, ACarRestsOnItsSuspensionWithoutJitter) {
    TestWorld world;
    MakeFloor(world);
    Car car(world);
    world.RunSeconds(2.0f);
    // The wheels carry a quarter of the weight each, at half of their travel: the car's origin sits on the
    // ground, the body box 0.2 m above it.
    for (auto* w : car.wheels) {
        ASSERT_TRUE(w->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, 1200.0f * 9.81f / 4.0f, 30.0f);
        EXPECT_EQ(hit.collider()->GetName(), "Floor");
        EXPECT_NEAR(w->sprungMass(), 300.0f, 1e-3f);
        Vector3 at;
        Quaternion turned;
        w->GetWorldPose(at, turned);
        EXPECT_NEAR(at.y, 0.35f, 0.01f);  // the wheel's centre, one radius above the ground
    }
    EXPECT_NEAR(car.position().y, 0.0f, 0.01f);

    const Vector3 settled = car.position();
    const Quaternion attitude = car.root->transform()->rotation();
    float largestMove = 0.0f;
    for (int i = 0; i < 120; ++i) {
        world.Frame();
        largestMove = std::max(largestMove, Vector3::Distance(car.position(), settled));
    }
    EXPECT_LT(largestMove, 1e-3f);
    EXPECT_LT(Quaternion::Angle(car.root->transform()->rotation(), attitude), 0.05f);
    EXPECT_LT(car.speed(), 1e-3f);
}

TEST(WheelCollider, MotorTorqueDrivesForwardAndBackwardInAStraightLine) {
    for (float torque : {500.0f, -500.0f}) {
        TestWorld world;
        MakeFloor(world, 200.0f);
        Car car(world);
        world.RunSeconds(1.0f);
        car.Drive(torque);
        world.RunSeconds(3.0f);
        // Two wheels of 0.35 m pushing 1430 N each move 1200 kg at about 2.2 m/s^2.
        const float along = car.body->velocity().z * (torque > 0 ? 1.0f : -1.0f);
        EXPECT_GT(along, 5.5f) << torque;
        EXPECT_LT(along, 7.5f) << torque;
        EXPECT_NEAR(car.position().x, 0.0f, 0.05f) << torque;
        EXPECT_NEAR(Mathf::DeltaAngle(car.root->transform()->eulerAngles().y, 0.0f), 0.0f, 0.5f) << torque;
        // Rolling without slip: the wheel turns at speed / radius.
        const float rpm = car.body->velocity().z / 0.35f * 60.0f / (2.0f * Mathf::PI);
        EXPECT_NEAR(car.wheels[0]->rpm(), rpm, std::fabs(rpm) * 0.05f) << torque;
    }
}

TEST(WheelCollider, BrakesStopTheCarAndHoldIt) {
    TestWorld world;
    MakeFloor(world, 200.0f);
    Car car(world);
    world.RunSeconds(1.0f);
    car.Drive(600.0f);
    world.RunSeconds(3.0f);
    ASSERT_GT(car.speed(), 6.0f);
    car.Drive(0.0f);
    car.Brake(3000.0f);
    const float from = car.position().z;
    world.RunSeconds(1.5f);
    EXPECT_LT(car.speed(), 0.05f);
    // Grip caps braking near 1 g: stopping from about 7 m/s takes a few metres.
    EXPECT_GT(car.position().z - from, 2.0f);
    EXPECT_LT(car.position().z - from, 5.0f);
    const float stopped = car.position().z;
    world.RunSeconds(2.0f);
    EXPECT_NEAR(car.position().z, stopped, 0.02f);
}

TEST(WheelCollider, ACoastingCarComesToRestByItself) {
    TestWorld world;
    MakeFloor(world, 200.0f);
    Car car(world);
    world.RunSeconds(1.0f);
    car.Drive(600.0f);
    world.RunSeconds(1.0f);
    car.Drive(0.0f);
    const float coastingFrom = car.speed();
    world.RunSeconds(3.0f);
    EXPECT_LT(car.speed(), coastingFrom);
    EXPECT_GT(car.speed(), 0.5f);  // rolling resistance is gentle
    car.Brake(500.0f);
    world.RunSeconds(5.0f);
    EXPECT_LT(car.speed(), 0.01f);
}

TEST(WheelCollider, SteeringTurnsTheCarTowardsTheWheels) {
    for (float steer : {20.0f, -20.0f}) {
        TestWorld world;
        MakeFloor(world, 200.0f);
        Car car(world);
        world.RunSeconds(1.0f);
        car.Drive(400.0f);
        car.Steer(steer);
        world.RunSeconds(3.0f);
        const float yaw = Mathf::DeltaAngle(0.0f, car.root->transform()->eulerAngles().y);
        // Positive steering turns right: the heading grows and the car moves towards +x.
        EXPECT_GT(yaw * Mathf::Sign(steer), 20.0f) << steer;
        EXPECT_GT(car.position().x * Mathf::Sign(steer), 0.5f) << steer;
        // The car keeps all four wheels on the ground.
        for (auto* w : car.wheels) EXPECT_TRUE(w->isGrounded()) << steer;
        Vector3 at;
        Quaternion turned;
        car.wheels[0]->GetWorldPose(at, turned);
        // The visible wheel turns with the steering (its spin is about the axle, which it leaves alone).
        const Vector3 axle = turned * Vector3::right();
        EXPECT_NEAR(Vector3::SignedAngle(car.root->transform()->right(), axle, car.root->transform()->up()),
                    steer, 1.0f);
    }
}

TEST(WheelCollider, WheelsInTheAirFindNoGroundAndSpinUnderTheMotor) {
    TestWorld world;
    MakeFloor(world);
    Car car(world, {0, 5, 0});
    car.body->isKinematic = true;  // held up in the air
    car.Drive(100.0f);
    world.RunSeconds(0.5f);
    for (auto* w : car.wheels) {
        EXPECT_FALSE(w->isGrounded());
        WheelHit hit;
        EXPECT_FALSE(w->GetGroundHit(hit));
    }
    EXPECT_GT(car.wheels[2]->rpm(), 100.0f);
    EXPECT_EQ(car.wheels[0]->rpm(), 0.0f);
    // Hanging wheels sit at full travel below their tops.
    Vector3 at;
    Quaternion turned;
    car.wheels[0]->GetWorldPose(at, turned);
    EXPECT_NEAR(at.y, 5.0f + 0.5f - 0.3f, 1e-4f);
    EXPECT_NEAR(car.wheels[0]->bounds().extents.x, 0.35f, 1e-5f);
    // Dropped, the car lands on its wheels.
    car.Drive(0.0f);
    car.body->isKinematic = false;
    world.RunSeconds(3.0f);
    EXPECT_NEAR(car.position().y, 0.0f, 0.02f);
    for (auto* w : car.wheels) EXPECT_TRUE(w->isGrounded());
}

}  // namespace

namespace {

// Which body a wheel carries is kept between steps: it must follow a wheel moved under another body, a body
// taken away and a body added.
TEST(WheelCollider, AWheelCarriesTheBodyItIsUnderAfterEveryChange) {
    TestWorld world;
    MakeFloor(world);
    Car car(world);
    Car other(world, {10, 0.3f, 0});
    world.RunSeconds(2.0f);
    ASSERT_NEAR(car.position().y, 0.0f, 0.01f);
    // Three of the first car's wheels go under the other car, which then rests on seven.
    for (int i = 1; i < 4; ++i) car.wheels[i]->transform()->SetParent(other.root->transform(), false);
    world.RunSeconds(2.0f);
    EXPECT_NEAR(car.wheels[1]->sprungMass(), 1200.0f / 7.0f, 1.0f);
    EXPECT_NEAR(car.wheels[0]->sprungMass(), 1200.0f, 1.0f);
    // The other car's body goes, and a lighter one comes: the seven wheels carry the new one.
    Object::DestroyImmediate(other.body);
    Steps(2);
    other.body = other.root->AddComponent<Rigidbody>();
    other.body->mass = 700.0f;
    Steps(2);
    EXPECT_NEAR(car.wheels[1]->sprungMass(), 100.0f, 1.0f);
}

}  // namespace
