// Where the player's vehicle takes its inputs from: the on-screen controls by controller type, the keyboard,
// and which car listens.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "sdk/vehicle/ControllerButton.h"
#include "sdk/vehicle/MobileInput.h"
#include "sdk/vehicle/SteeringWheel.h"
#include "sdk/vehicle/VehicleSettings.h"
#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {
namespace {

using engine::Input;
using engine::Vector2;
using sdk::ControllerButton;
using sdk::MobileController;
using sdk::MobileInput;
using sdk::VehicleSettings;

engine::Vector2 Centre(const engine::GameObject& go) {
    return engine::RectTransform::ScreenRectOf(&go).center();
}

// Three physics steps, enough for the car to read what the frame before it delivered.
void Step(CarWorld& world) {
    world.RunFrames(4);
}

TEST(InputSource, TheControllerTypeChoosesWhatSteers) {
    struct Case {
        MobileController type;
        float expected;
    };
    // The left arrow is held, the device tilts right and the on-screen wheel is a quarter right, all at once.
    for (auto [type, expected] :
         {Case{MobileController::TouchScreen, -1.0f}, Case{MobileController::Gyro, 0.6f},
          Case{MobileController::SteeringWheel, 0.25f}}) {
        // Each case needs a new world, because the settings and MobileInput are shared state and
        // the values below are set on top of what is there.
        CarWorld world;
        VehicleSettings::Instance().SetMobileController(type);
        MobileInput::steerLeft = 1.0f;
        MobileInput::steeringWheel = 0.25f;
        // A sideways tilt of 0.3 has to come out as a steer of 0.6, so the gyro doubles it. The
        // held arrow counts as -1 and the wheel's 0.25 passes unchanged, so the three results
        // cannot be confused.
        Input::SetAcceleration({0.3f, 0.0f, -0.95f});
        Step(world);
        EXPECT_NEAR(world.car->steerInput, expected, 1e-5f) << static_cast<int>(type);
    }
}

TEST(InputSource, ControllerTypeFromAStoredNumber) {
    CarWorld world;
    VehicleSettings& settings = VehicleSettings::Instance();
    // Holds only while the shared settings start from their defaults, whatever an earlier test
    // chose.
    EXPECT_EQ(settings.mobileController, MobileController::TouchScreen);
    EXPECT_TRUE(settings.SetMobileController(1));
    EXPECT_EQ(settings.mobileController, MobileController::Gyro);
    EXPECT_TRUE(settings.SetMobileController(2));
    EXPECT_EQ(settings.mobileController, MobileController::SteeringWheel);
    // -1 and 3 lie just outside the valid 0 to 2. The choice made before is the last type and not
    // the default, so a setter that fell back to the default on a bad number would be noticed.
    for (int bad : {-1, 3, 99}) {
        EXPECT_FALSE(settings.SetMobileController(bad));
        EXPECT_EQ(settings.mobileController, MobileController::SteeringWheel) << bad;
    }
}

TEST(InputSource, PedalAndArrowButtonsDriveTheCarWhileHeld) {
    CarWorld world;
    world.Settle();
    engine::GameObject& gas = world.UiElement("Gas", {700, -300}, {200, 200});
    gas.AddComponent<ControllerButton>()->kind = ControllerButton::Kind::Gas;
    engine::GameObject& right = world.UiElement("Right", {-500, -300}, {200, 200});
    right.AddComponent<ControllerButton>()->kind = ControllerButton::Kind::Right;

    const Vector2 at = Centre(gas);
    Input::PointerDown(at.x, at.y);
    world.RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(MobileInput::gas, 1.0f);
    EXPECT_GT(world.car->ForwardSpeed(), 3.0f);
    Input::PointerUp(at.x, at.y);
    // One frame is enough for MobileInput to drop. The car reads it in its physics step, which is
    // why the steering checks below use Step instead.
    world.Frame();
    EXPECT_FLOAT_EQ(MobileInput::gas, 0.0f);

    const Vector2 r = Centre(right);
    Input::PointerDown(r.x, r.y);
    Step(world);
    EXPECT_FLOAT_EQ(world.car->steerInput, 1.0f);
    Input::PointerUp(r.x, r.y);
    Step(world);
    EXPECT_FLOAT_EQ(world.car->steerInput, 0.0f);
}

TEST(InputSource, AButtonHiddenWhileHeldLetsGo) {
    CarWorld world;
    engine::GameObject& brake = world.UiElement("Brake", {0, 0}, {200, 200});
    brake.AddComponent<ControllerButton>()->kind = ControllerButton::Kind::Brake;
    const Vector2 at = Centre(brake);
    Input::PointerDown(at.x, at.y);
    world.Frame();
    ASSERT_FLOAT_EQ(MobileInput::brake, 1.0f);
    brake.SetActive(false);
    // No pointer release is sent and no frame runs in between, so the value must be dropped within
    // SetActive itself; otherwise the car would go on braking with no button left to let go of.
    EXPECT_FLOAT_EQ(MobileInput::brake, 0.0f);
}

TEST(InputSource, TheSteeringWheelTurnsWithThePointerStopsAtItsLimitAndSpringsBack) {
    CarWorld world;
    VehicleSettings::Instance().SetMobileController(MobileController::SteeringWheel);
    engine::GameObject& wheelObject = world.UiElement("Wheel", {-600, -200}, {300, 300});
    auto* wheel = wheelObject.AddComponent<sdk::SteeringWheel>();
    const Vector2 c = Centre(wheelObject);

    // Grab the top and go a quarter round clockwise, to the right side.
    Input::PointerDown(c.x, c.y + 100);
    world.Frame();
    for (int deg = 10; deg <= 90; deg += 10) {
        // Turns a clockwise angle from the top into the usual one measured from the right: 10
        // gives 80 degrees, an offset of about (17, 98), and 90 gives 0 degrees, the point (100,
        // 0).
        const float a = (90.0f - deg) * engine::Mathf::Deg2Rad;
        Input::PointerMove(c.x + 100 * std::cos(a), c.y + 100 * std::sin(a));
        world.Frame();
    }
    EXPECT_NEAR(wheel->angle(), 90.0f, 0.5f);
    // The input is the turned share of the wheel's limit: with a limit of 360, a quarter turn
    // would give 0.25.
    EXPECT_NEAR(MobileInput::steeringWheel, 90.0f / wheel->maximumSteeringAngle, 0.01f);
    Step(world);
    EXPECT_NEAR(world.car->steerInput, 90.0f / wheel->maximumSteeringAngle, 0.01f);

    // On round past the stop: it holds at the limit.
    for (int deg = 100; deg <= 400; deg += 10) {
        const float a = (90.0f - deg) * engine::Mathf::Deg2Rad;
        // At 400 degrees the pointer is back where it was at 40, so the wheel must add up the
        // movement and not read its angle from the pointer's place. The sweep also has to reach
        // the limit, so this loop needs a longer one if maximumSteeringAngle ever exceeds 400.
        Input::PointerMove(c.x + 100 * std::cos(a), c.y + 100 * std::sin(a));
        world.Frame();
    }
    EXPECT_FLOAT_EQ(wheel->angle(), wheel->maximumSteeringAngle);
    EXPECT_FLOAT_EQ(wheel->input(), 1.0f);

    Input::PointerUp(c.x, c.y);
    world.RunSeconds(1.0f);
    // The spring must end at exactly zero and not swing around it or creep towards it, or the car
    // would keep a trace of steering.
    EXPECT_FLOAT_EQ(wheel->angle(), 0.0f);
    EXPECT_FLOAT_EQ(MobileInput::steeringWheel, 0.0f);
}

TEST(InputSource, TheKeyboardDrivesAndSteersToo) {
    CarWorld world;
    world.Settle();
    Input::SetAxis("Vertical", 1.0f);
    Input::SetAxis("Horizontal", -0.5f);
    world.RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(world.car->throttleInput, 1.0f);
    // Half an axis gives half the steer, with its sign kept.
    EXPECT_FLOAT_EQ(world.car->steerInput, -0.5f);
    EXPECT_GT(world.car->ForwardSpeed(), 2.0f);
    VehicleSettings::Instance().useKeyboard = false;
    // The vertical axis is still held at 1, so the throttle falls because the setting is off and
    // not because the key was released.
    Step(world);
    EXPECT_FLOAT_EQ(world.car->throttleInput, 0.0f);
}

TEST(InputSource, OnlyThePlayerVehicleListens) {
    CarWorld world;
    engine::GameObject& other = world.Create("Other");
    other.transform()->SetPosition({10.0f, 0.05f, 0.0f});
    sdk::CarController* second = sdk::CarBuilder::Build(other);
    // The first controllable car switched on became the player's.
    EXPECT_EQ(VehicleSettings::Instance().activePlayerVehicle(), world.car);
    MobileInput::gas = 1.0f;
    Step(world);
    EXPECT_FLOAT_EQ(world.car->throttleInput, 1.0f);
    EXPECT_FLOAT_EQ(second->throttleInput, 0.0f);

    // After the handover the first car must fall back to zero throttle; keeping its last input
    // would let it drive on with nobody at the pedal.
    VehicleSettings::Instance().SetActivePlayerVehicle(second);
    Step(world);
    EXPECT_FLOAT_EQ(world.car->throttleInput, 0.0f);
    EXPECT_FLOAT_EQ(second->throttleInput, 1.0f);

    // Switched off, the player's car stops being the player's; the script finds the other one then.
    other.SetActive(false);
    // activePlayerVehicle reports the stored choice and does not look for a replacement, while
    // PlayerVehicle searches. The order matters: the stored choice has to be read before the
    // search runs.
    EXPECT_EQ(VehicleSettings::Instance().activePlayerVehicle(), nullptr);
    EXPECT_EQ(VehicleSettings::PlayerVehicle(), world.car);
    engine::Object::DestroyImmediate(world.carObject);
    // The second car still exists but is switched off, so the search must not return it.
    EXPECT_EQ(VehicleSettings::PlayerVehicle(), nullptr);
}

}  // namespace
}  // namespace vehicle_test
