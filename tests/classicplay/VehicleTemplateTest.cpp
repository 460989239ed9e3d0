// The classic vehicle templates as a level spawns them: a drivable car with its parking sensor.
#include <gtest/gtest.h>

#include <string>

#include "classic/data/GameConfigs.h"
#include "classic/play/SensorScript.h"
#include "content/classic/ClassicGarageContent.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "sdk/vehicle/CarController.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// The box is 1 m high and centred at -0.5, so its top is at y = 0, the height at which Spawn puts
// the cars. Its 200 m sides leave room for driving.
engine::GameObject& Floor(TestWorld& world) {
    engine::GameObject& floor = world.Create("Floor");
    floor.transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>(engine::Vector3{200.0f, 1.0f, 200.0f});
    return floor;
}

// It takes no world, so the test must have created its TestWorld before calling this. The id has
// to be one that the garage content registers.
engine::GameObject& Spawn(const std::string& id) {
    // Registration has to come before Load, which finds the template by its id. It runs again on
    // every spawn, so repeating it must be harmless.
    content::RegisterClassicGarageContent();
    engine::GameObject* car =
        engine::Resources::Load(id)->Instantiate({0.0f, 0.0f, 0.0f}, engine::Quaternion::identity());
    // Switched on here, so the tests do not depend on the state in which the template leaves its
    // controller.
    car->GetComponent<sdk::CarController>()->SetEnabled(true);
    return *car;
}

TEST(VehicleTemplate, EveryVehicleComesToRestBelowAThousandthWithinASecond) {
    for (const std::string& id : classic::GameConfigs::Busses) {
        // A new world for each vehicle, so no car meets the one before it.
        TestWorld world;
        Floor(world);
        engine::GameObject& car = Spawn(id);
        world.RunSeconds(1.0f);
        // The length of the whole velocity, so sinking or bouncing on the suspension counts as
        // well as rolling.
        const float speed = car.GetComponent<engine::Rigidbody>()->velocity().magnitude();
        EXPECT_LT(speed, 0.001f) << id;
    }
}

TEST(VehicleTemplate, ACarBrakedToAStandstillReadsBelowAThousandthWithinASecond) {
    TestWorld world;
    Floor(world);
    engine::GameObject& car = Spawn("golf");
    auto* controller = car.GetComponent<sdk::CarController>();
    controller->SetScriptedInput(0.6f, 0.3f);
    world.RunSeconds(3.0f);
    // Without this a car that never moved would pass the standstill check below.
    ASSERT_GT(controller->speed, 5.0f);
    controller->SetScriptedInput(-1.0f, 0.0f);
    // Stops after 600 frames at the latest, so weak brakes fail the test instead of hanging it.
    // The input is let go at 0.5, and the car has to lose the rest by itself within the next
    // second.
    for (int frame = 0; frame < 600 && controller->speed > 0.5f; ++frame) world.Frame();
    controller->ClearScriptedInput();
    world.RunSeconds(1.0f);
    EXPECT_LT(car.GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.001f);
}

// The sensor's volume lies under the car's own body: it must hear other things only.
class OwnColliderProbe : public engine::MonoBehaviour {
public:
    // These count reports, not objects: one post that stays in the volume is counted again at
    // every report.
    int own = 0;
    int others = 0;
    // Must be set before the first physics step, since each report is compared with it.
    engine::Transform* car = nullptr;

protected:
    void OnTriggerStay(engine::Collider* other) override {
        (other->transform()->IsChildOf(car) ? own : others)++;
    }
};

TEST(VehicleTemplate, TheSensorNeverReportsItsOwnCar) {
    TestWorld world;
    Floor(world);
    engine::GameObject& car = Spawn("golf");
    auto& post = world.Create("Post");
    // Behind the car and standing on the floor: it is 1.5 m high with its centre at 0.75, and
    // spans z from -2.8 to -2.4.
    post.transform()->SetPosition({0.0f, 0.75f, -2.6f});
    post.AddComponent<engine::BoxCollider>(engine::Vector3{0.4f, 1.5f, 0.4f});
    // The probe goes on the sensor's own object, where the trigger reports of that volume arrive.
    auto* probe = car.transform()->Find("Sensor")->gameObject()->AddComponent<OwnColliderProbe>();
    probe->car = car.transform();
    world.RunSeconds(1.0f);
    EXPECT_EQ(probe->own, 0);
    // Shows that the sensor was reporting at all; without it, zero reports of the own car would
    // prove nothing.
    EXPECT_GT(probe->others, 0);
}

}  // namespace
