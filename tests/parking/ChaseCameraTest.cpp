// The chase camera: following the car from behind, easing its heading, orbiting by drags, switching off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "parking/CustomCamera.h"
#include "sdk/vehicle/VehicleEvents.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using parking::CustomCamera;
using testing_support::TestWorld;

namespace {

struct Rig {
    GameObject* car = nullptr;
    CustomCamera* chase = nullptr;
    Camera* camera = nullptr;

    Vector3 Position() const { return chase->transform()->position(); }
    // The car's position as the rig sees it, flattened: +z ahead of the view.
    bool LooksAtTheCar() const {
        const Vector3 toCar = car->transform()->position() - Position();
        return Vector3::Dot(chase->transform()->forward(), toCar.normalized()) > 0.9f;
    }
};

Rig MakeRig(TestWorld& world, float heading = 0.0f) {
    Rig r;
    r.car = &world.Create("Car");
    r.car->transform()->SetEulerAngles({0.0f, heading, 0.0f});
    auto& rig = world.Create("CameraRig");
    r.chase = rig.AddComponent<CustomCamera>();
    r.chase->playerCar = r.car;
    r.camera = world.Create("Camera", &rig).AddComponent<Camera>();
    r.chase->thisCam = r.camera;
    return r;
}

void Drag(float dx, float dy) {
    PointerEventData data;
    data.delta = {dx, dy};
    sdk::VehicleEvents::cameraDrag.Invoke(data);
}

TEST(ChaseCamera, SitsBehindAndAboveTheCarLookingAtIt) {
    for (const int direction : {-1, 1}) {
        TestWorld world;
        Rig rig = MakeRig(world);
        rig.chase->direction = direction;
        world.RunFrames(30);  // within the first second the heading snaps to the car's
        const Vector3 at = rig.Position();
        EXPECT_NEAR(at.x, 0.0f, 0.05f) << direction;
        EXPECT_NEAR(at.z, direction == 1 ? 6.0f : -6.0f, 0.3f) << direction;
        EXPECT_GT(at.y, 2.0f) << direction;
        EXPECT_TRUE(rig.LooksAtTheCar()) << direction;
    }
}

TEST(ChaseCamera, AfterTheFirstSecondTheHeadingSwingsOverInsteadOfSnapping) {
    TestWorld world;
    world.RunSeconds(1.5f);  // a level loaded later in the run
    Rig rig = MakeRig(world, 90.0f);
    world.Frame();
    EXPECT_LT(rig.Position().z, -5.0f);  // still behind the car's old heading
    world.RunSeconds(1.5f);
    EXPECT_NEAR(rig.Position().x, -6.0f, 0.3f);  // now behind its heading (+x)
    EXPECT_NEAR(rig.Position().z, 0.0f, 0.3f);
    EXPECT_TRUE(rig.LooksAtTheCar());

    // It follows the car as it moves.
    rig.car->transform()->SetPosition({20.0f, 0.0f, 5.0f});
    world.Frame();
    EXPECT_NEAR(rig.Position().x, 14.0f, 0.3f);
    EXPECT_NEAR(rig.Position().z, 5.0f, 0.3f);
}

TEST(ChaseCamera, DragsTurnTheOrbitWithinItsLimits) {
    TestWorld world;
    Rig rig = MakeRig(world);
    world.RunFrames(5);
    Drag(100.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig.chase->orbitX, 5.0f);
    Drag(1700.0f, 2000.0f);  // 90 degrees round, and a pitch of -100 asked for
    EXPECT_FLOAT_EQ(rig.chase->orbitY, -100.0f);
    world.Frame();
    EXPECT_FLOAT_EQ(rig.chase->orbitY, -20.0f);
    world.RunSeconds(2.0f);
    // Orbited a quarter round and tilted up: the camera now looks along +x at the car.
    EXPECT_NEAR(rig.Position().x, -6.0f * std::cos(20.0f * Mathf::Deg2Rad), 0.3f);
    EXPECT_NEAR(rig.Position().z, 0.0f, 0.3f);
    EXPECT_TRUE(rig.LooksAtTheCar());
    // The orbit stays where the drags left it.
    world.RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(rig.chase->orbitX, 90.0f);

    // A switched-off rig hears no drags.
    rig.chase->SetEnabled(false);
    Drag(100.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig.chase->orbitX, 90.0f);
}

TEST(ChaseCamera, WithoutAnActiveCarItStaysButStillEasesTheView) {
    TestWorld world;
    Rig rig = MakeRig(world);
    rig.car->SetActive(false);
    rig.chase->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    rig.camera->fieldOfView = 90.0f;
    world.RunSeconds(2.0f);
    EXPECT_EQ(rig.Position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(rig.camera->fieldOfView, 60.0f, 0.5f);
}

TEST(ChaseCamera, ToggleCameraSwitchesTheCameraObjectAndCarEnterWidensForASecond) {
    TestWorld world;
    Rig rig = MakeRig(world);
    rig.chase->gameObject()->SendMessage("ToggleCamera", false);
    EXPECT_TRUE(rig.camera->gameObject()->activeSelf());
    world.Frame();
    EXPECT_FALSE(rig.camera->gameObject()->activeSelf());
    rig.chase->gameObject()->SendMessage("ToggleCamera", true);
    world.Frame();
    EXPECT_TRUE(rig.camera->gameObject()->activeSelf());

    rig.chase->CarEnter();
    world.RunSeconds(0.95f);
    EXPECT_GT(rig.chase->TPSDistance, 6.9f);
    world.RunSeconds(2.0f);
    EXPECT_LT(rig.chase->TPSDistance, 6.1f);
}

}  // namespace
