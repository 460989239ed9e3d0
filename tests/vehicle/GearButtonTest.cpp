// The on-screen drive/reverse button of a semi-automatic gearbox, tapped like a player does.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "sdk/vehicle/ControllerButton.h"
#include "sdk/vehicle/GearButton.h"
#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {
namespace {

using engine::Vector2;

// Plain pointers that own nothing; the objects belong to the world given to MakeControls and must
// not be used after it is gone.
struct GearControls {
    engine::GameObject* button = nullptr;
    engine::GameObject* d = nullptr;
    engine::GameObject* r = nullptr;
    engine::GameObject* gas = nullptr;
    engine::GameObject* brake = nullptr;
};

// The three controls must not overlap, or a press could reach the wrong one. The gear button spans
// y from -100 to 100 and the pedals -400 to -200; gas spans x from 500 to 700 and brake 200 to
// 400.
GearControls MakeControls(CarWorld& world) {
    GearControls controls;
    controls.button = &world.UiElement("GearBtn", {600, 0}, {200, 200});
    auto* gear = controls.button->AddComponent<sdk::GearButton>();
    // The handler is bound by name, so "Toggle" must match the name under which GearButton offers
    // it.
    controls.button->AddComponent<engine::Button>()->onClick.Bind(gear, "Toggle");
    // D and R are made with Create and not UiElement, so they carry no image of their own that
    // could take the tap from the button.
    controls.d = &world.Create("D", controls.button);
    controls.r = &world.Create("R", controls.button);
    gear->D = controls.d;
    gear->R = controls.r;
    controls.gas = &world.UiElement("Gas", {600, -300}, {200, 200});
    controls.gas->AddComponent<sdk::ControllerButton>()->kind = sdk::ControllerButton::Kind::Gas;
    controls.brake = &world.UiElement("Brake", {300, -300}, {200, 200});
    controls.brake->AddComponent<sdk::ControllerButton>()->kind = sdk::ControllerButton::Kind::Brake;
    return controls;
}

Vector2 Centre(const engine::GameObject* go) {
    return engine::RectTransform::ScreenRectOf(go).center();
}

engine::GameObject* Tap(CarWorld& world, const engine::GameObject* control) {
    const Vector2 at = Centre(control);
    engine::GameObject* took = engine::EventSystem::ClickAt(at.x, at.y);
    // One frame lets the click take effect but is far shorter than a gear change, so callers can
    // look at the state in between.
    world.Frame();
    return took;
}

// Holds a pedal for `seconds` and returns the distance driven along the car's heading meanwhile.
float Hold(CarWorld& world, const engine::GameObject* pedal, float seconds) {
    // Measures z alone, which holds as long as the car faces +z and is not steered. Backing from 0
    // to -5 returns -5.
    const float from = world.position().z;
    const Vector2 at = Centre(pedal);
    engine::Input::PointerDown(at.x, at.y);
    world.RunSeconds(seconds);
    engine::Input::PointerUp(at.x, at.y);
    world.Frame();
    return world.position().z - from;
}

TEST(GearButton, ChoosesReverseAndDriveOfASemiAutomaticCarForTheAccelerator) {
    CarWorld world;
    world.car->semiAutomaticGear = true;
    GearControls controls = MakeControls(world);
    world.Settle();
    EXPECT_TRUE(controls.d->activeSelf());
    EXPECT_FALSE(controls.r->activeSelf());

    EXPECT_EQ(Tap(world, controls.button), controls.button);
    EXPECT_TRUE(controls.r->activeSelf()) << "lit at the tap, before the change is done";
    EXPECT_FALSE(controls.d->activeSelf());
    // The wait must be longer than the shifting delay; the direction is checked after it, the
    // lamps before it.
    world.RunSeconds(0.5f);
    EXPECT_EQ(world.car->direction, -1);
    EXPECT_LT(Hold(world, controls.gas, 2.0f), -2.0f) << "the accelerator backs the car in reverse";
    Hold(world, controls.brake, 2.0f);
    EXPECT_EQ(world.car->direction, -1) << "the brake pedal only brakes";
    EXPECT_NEAR(world.car->ForwardSpeed(), 0.0f, 0.3f);

    // A second tap before the first change is done takes it back.
    Tap(world, controls.button);
    // The car is in reverse: the first tap asks for drive and this one for reverse again, with a
    // single frame between them.
    Tap(world, controls.button);
    world.RunSeconds(0.5f);
    EXPECT_EQ(world.car->direction, -1);
    EXPECT_TRUE(controls.r->activeSelf());

    Tap(world, controls.button);
    world.RunSeconds(0.5f);
    EXPECT_EQ(world.car->direction, 1);
    EXPECT_TRUE(controls.d->activeSelf());
    // The same pedal that backed the car above must now move it forwards, so the sign comes from
    // the chosen gear.
    EXPECT_GT(Hold(world, controls.gas, 2.0f), 2.0f);
}

TEST(GearButton, IsNotOfferedWhileThePedalsChooseTheDirection) {
    CarWorld world;
    GearControls controls = MakeControls(world);
    world.Settle();
    EXPECT_FALSE(controls.d->activeSelf());
    EXPECT_FALSE(controls.r->activeSelf());
    EXPECT_FALSE(controls.button->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_NE(Tap(world, controls.button), controls.button) << "its picture lets the tap through";
    // Calls the handler directly, past the disabled button: Toggle itself must refuse and must not
    // switch the car to semi-automatic.
    controls.button->GetComponent<sdk::GearButton>()->Toggle();
    world.RunSeconds(0.5f);
    EXPECT_EQ(world.car->direction, 1);
    EXPECT_FALSE(world.car->semiAutomaticGear);
}

}  // namespace
}  // namespace vehicle_test
