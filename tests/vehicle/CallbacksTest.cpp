// The package's calls into the game: collisions of the player's vehicle, drags of the camera area, entering
// and leaving a vehicle; and its follow camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/physics/Collision.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "sdk/vehicle/CameraDragArea.h"
#include "sdk/vehicle/EnterExitManager.h"
#include "sdk/vehicle/VehicleCamera.h"
#include "sdk/vehicle/VehicleEvents.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {

// Stands in for the game's chase camera: hears "ToggleCamera" by name.
class CameraProbe : public engine::MonoBehaviour {
    ENGINE_METHODS(CameraProbe)

public:
    // One entry per call, in order, so a repeated or missing toggle shows as well as a wrong
    // value.
    std::vector<bool> toggles;
    void ToggleCamera(bool on) { toggles.push_back(on); }
};

void CameraProbe::Methods(engine::MethodTable<CameraProbe>& m) {
    // The string is the name callers look the method up by. It must match the name they send, or
    // the call does not reach the probe.
    m.Add("ToggleCamera", &CameraProbe::ToggleCamera);
}

namespace {

using sdk::VehicleEvents;
using sdk::VehicleSettings;

TEST(VehicleCallbacks, EveryCollisionOfThePlayerVehicleIsReported) {
    CarWorld world;
    engine::GameObject& wall = world.Wall(12.0f);
    std::vector<std::string> hits;
    VehicleEvents::playerCollision.Add([&](sdk::CarController* car, const engine::Collision& collision) {
        // Records who hit what, such as "Car>Wall", with a question mark when the collision has no
        // object on the other side.
        hits.push_back(car->GetName() + ">" + (collision.gameObject() ? collision.gameObject()->name : "?"));
    });
    world.Settle();
    EXPECT_TRUE(hits.empty()) << "resting on the floor is no collision";

    // Drives the car forwards into the wall 12 m ahead; five seconds leave time to reach it.
    world.car->SetScriptedInput(0.6f, 0.0f);
    world.RunSeconds(5.0f);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), "Car>Wall");
    // The car keeps its own count, so equal numbers mean that no collision was left out or
    // reported twice.
    EXPECT_EQ(world.car->collisionCount(), static_cast<int>(hits.size()));
    (void)wall;
}

TEST(VehicleCallbacks, CollisionsOfOtherCarsAreNotThePlayers) {
    CarWorld world;
    world.Wall(12.0f);
    int heard = 0;
    VehicleEvents::playerCollision.Add([&](sdk::CarController*, const engine::Collision&) { ++heard; });
    // The car is still the same one and still hits the wall, but it is no longer the player's. The
    // count above zero below proves that the silence is not for want of a collision.
    VehicleSettings::Instance().SetActivePlayerVehicle(nullptr);
    world.Settle();
    world.car->SetScriptedInput(0.6f, 0.0f);
    world.RunSeconds(5.0f);
    EXPECT_GT(world.car->collisionCount(), 0);
    EXPECT_EQ(heard, 0);
}

TEST(VehicleCallbacks, DragsOverTheCameraAreaReachTheGame) {
    CarWorld world;
    engine::GameObject& area = world.UiElement("CameraArea", {0, 0}, {1000, 600});
    area.AddComponent<sdk::CameraDragArea>();
    std::vector<engine::Vector2> deltas;
    VehicleEvents::cameraDrag.Add([&](engine::PointerEventData& e) { deltas.push_back(e.delta); });

    // Taking the centre from the area keeps the input inside it whatever the screen layout; both
    // moves stay well within its 1000 by 600 pixels.
    const engine::Vector2 c = engine::RectTransform::ScreenRectOf(&area).center();
    engine::Input::PointerDown(c.x, c.y);
    world.Frame();
    // 40 pixels is past the drag threshold, so this first move already arrives as a drag with its
    // full length.
    engine::Input::PointerMove(c.x + 40, c.y);
    world.Frame();
    engine::Input::PointerMove(c.x + 40, c.y - 30);
    world.Frame();
    engine::Input::PointerUp(c.x + 40, c.y - 30);
    world.Frame();
    // Press and release add no drag, so the two moves give exactly two entries. This has to hold
    // before they are indexed.
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0].x, 40.0f);
    EXPECT_FLOAT_EQ(deltas[1].y, -30.0f);

    // A switched-off area passes nothing on.
    area.GetComponent<sdk::CameraDragArea>()->SetEnabled(false);
    // The same press and move as before, now with the component off; the count must stay at two.
    engine::Input::PointerDown(c.x, c.y);
    world.Frame();
    engine::Input::PointerMove(c.x + 40, c.y);
    world.Frame();
    EXPECT_EQ(deltas.size(), 2u);
}

TEST(VehicleCallbacks, EnteringAndLeavingToggleTheCameraAndTheControl) {
    CarWorld world;
    engine::GameObject& camera = world.Create("ChaseCamera");
    auto* probe = camera.AddComponent<CameraProbe>();
    auto* manager = world.Make<sdk::EnterExitManager>("EnterExit");
    manager->cameraObject = &camera;
    std::vector<std::string> events;
    VehicleEvents::playerEnteredVehicle.Add(
        [&](sdk::CarController* c) { events.push_back("in " + c->GetName()); });
    VehicleEvents::playerExitedVehicle.Add(
        [&](sdk::CarController* c) { events.push_back("out " + c->GetName()); });
    // Control and the player's vehicle are cleared first, so that the checks after entering see
    // what EnterVehicle itself changed.
    world.car->canControl = false;
    VehicleSettings::Instance().SetActivePlayerVehicle(nullptr);

    manager->EnterVehicle(world.car);
    EXPECT_TRUE(world.car->canControl);
    EXPECT_EQ(VehicleSettings::Instance().activePlayerVehicle(), world.car);
    // Leaves through the method's registered name, as a caller that knows only the string would,
    // with the same effect as a direct call.
    manager->CallByName("ExitVehicle");
    EXPECT_FALSE(world.car->canControl);
    EXPECT_EQ(VehicleSettings::Instance().activePlayerVehicle(), nullptr);
    manager->ExitVehicle();  // already out: nothing more

    // One true and one false: the second exit above must not have toggled the camera or raised the
    // event again.
    EXPECT_EQ(probe->toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"in Car", "out Car"}));

    // A camera object that is gone, or a vehicle that is gone, is no crash.
    engine::Object::DestroyImmediate(&camera);
    manager->cameraObject = nullptr;
    manager->EnterVehicle(world.car);
    // The vehicle is destroyed while it is the current one. The manager must then report none, and
    // leaving must cope with that.
    engine::Object::DestroyImmediate(world.carObject);
    EXPECT_EQ(manager->currentVehicle(), nullptr);
    manager->ExitVehicle();
}

TEST(VehicleCamera, FollowsThePlayerVehicleFromBehindAndAbove) {
    CarWorld world;
    auto* camera = world.Make<sdk::VehicleCamera>("Camera");
    world.Settle();
    // Drives with both inputs non-zero first, so the camera has to follow a moving car and not
    // just hold its starting place.
    world.car->SetScriptedInput(0.5f, 0.4f);
    world.RunSeconds(4.0f);
    world.car->SetScriptedInput(0.0f, 0.0f);
    world.RunSeconds(3.0f);  // let the camera swing in behind

    const engine::Transform* car = world.carObject->transform();
    const engine::Transform* cam = camera->transform();
    const engine::Vector3 offset = cam->position() - car->position();
    EXPECT_NEAR(offset.y, camera->height, 0.1f);
    engine::Vector3 flat = offset;
    // Height is checked on its own above; clearing it here makes the distance one along the
    // ground.
    flat.y = 0.0f;
    EXPECT_NEAR(flat.magnitude(), camera->distance, 0.3f);
    // A dot product below -0.95 puts the camera within about 18 degrees of straight behind. The
    // next limit, 0.8, allows about 37 degrees, since the camera's forward direction is not
    // flattened and includes any tilt.
    EXPECT_LT(engine::Vector3::Dot(flat.normalized(), car->forward()), -0.95f) << "behind the car";
    EXPECT_GT(engine::Vector3::Dot(cam->forward(), car->forward()), 0.8f) << "looking the car's way";
}

TEST(VehicleCamera, ASetTargetWinsAndAHiddenOneLeavesTheCameraWhereItIs) {
    CarWorld world;
    engine::GameObject& other = world.Create("Other");
    // Placed 20 m to the side of the world's own car, so the camera's x position tells which of
    // the two it follows.
    other.transform()->SetPosition({20.0f, 0.05f, 0.0f});
    sdk::CarController* second = sdk::CarBuilder::Build(other);
    auto* camera = world.Make<sdk::VehicleCamera>("Camera");
    camera->SetTarget(second);
    world.RunFrames(2);
    EXPECT_EQ(camera->target(), second);
    EXPECT_NEAR(camera->transform()->position().x, 20.0f, 0.1f);

    other.SetActive(false);
    // A copy, so the later comparison is with the place the camera had when its target was hidden.
    // It must match exactly: no drift and no switch to the other car.
    const engine::Vector3 held = camera->transform()->position();
    world.RunFrames(5);
    EXPECT_EQ(camera->transform()->position(), held);
    // Hiding keeps the target, but destroying it drops it, and the camera falls back to the
    // player's vehicle within two frames.
    engine::Object::DestroyImmediate(&other);
    world.RunFrames(2);
    EXPECT_EQ(camera->target(), world.car) << "back to the player's vehicle";
}

}  // namespace
}  // namespace vehicle_test
