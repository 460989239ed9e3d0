// The gear toggle on a drivable car and the one-time hints of the first levels.
#include <gtest/gtest.h>

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "parking/GearSystem.h"
#include "parking/TutorialManager.h"
#include "sdk/vehicle/CarBuilder.h"
#include "sdk/vehicle/CarController.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Borrowed pointers to components that live on the world's objects, so a Gear is only usable while
// its TestWorld is.
struct Gear {
    parking::GearSystem* toggle = nullptr;
    Image* d = nullptr;
    Image* r = nullptr;
};

Gear MakeGear(TestWorld& world) {
    Gear g;
    auto& button = world.Create("GearBtn");
    g.toggle = button.AddComponent<parking::GearSystem>();
    g.d = world.Create("D", &button).AddComponent<Image>();
    g.r = world.Create("R", &button).AddComponent<Image>();
    // Only the D image starts lit, matching a toggle that begins in drive, so the first ToggleGear
    // call is the one that goes to reverse.
    g.r->SetEnabled(false);
    g.toggle->D = g.d;
    g.toggle->R = g.r;
    return g;
}

TEST(GearToggle, SwitchesTheCarBetweenReverseAndFirstGear) {
    TestWorld world;
    auto& floor = world.Create("Floor");
    floor.transform()->SetPosition({0.0f, -0.5f, 0.0f});
    // The box is 1 thick and centred at y = -0.5, which puts its top face at y = 0.
    floor.AddComponent<BoxCollider>(Vector3{100.0f, 1.0f, 100.0f});
    auto& carObject = world.Create("Car");
    sdk::CarController* car = sdk::CarBuilder::Build(carObject);
    Gear gear = MakeGear(world);
    world.RunSeconds(1.0f);

    gear.toggle->ToggleGear();
    EXPECT_TRUE(car->semiAutomaticGear);
    EXPECT_FALSE(car->NGear);
    EXPECT_TRUE(gear.r->enabled());
    EXPECT_FALSE(gear.d->enabled());
    // The images are checked straight after the call, but the car's direction only after frames
    // have run, because the car takes the change up while it is simulated.
    world.RunSeconds(0.5f);
    EXPECT_EQ(car->direction, -1);

    gear.toggle->ToggleGear();
    EXPECT_TRUE(gear.d->enabled());
    EXPECT_FALSE(gear.r->enabled());
    world.RunSeconds(0.5f);
    EXPECT_EQ(car->direction, 1);
    // Gears count from 0, so first gear is direction 1 together with currentGear 0.
    EXPECT_EQ(car->currentGear, 0);
}

TEST(GearToggle, WithoutAPlayerVehicleNothingChanges) {
    TestWorld world;
    Gear gear = MakeGear(world);
    world.Frame();
    gear.toggle->ToggleGear();
    // With no car to shift, the toggle's own state must stay put too, or the lit letter would no
    // longer match the gear.
    EXPECT_TRUE(gear.toggle->isInDrive);
    EXPECT_TRUE(gear.d->enabled());
    EXPECT_FALSE(gear.r->enabled());
}

struct Hints {
    parking::TutorialManager* tutorial = nullptr;
    std::vector<Button*> controls;  // race, reverse, left, right
    GameObject* raceArrow = nullptr;
    GameObject* reverseArrow = nullptr;
    GameObject* controlPanel = nullptr;

    // Tells whether each control responds by really clicking it, in the order of controls. This is
    // no passive query: whatever a button does on a click happens here.
    std::vector<bool> Usable() const {
        std::vector<bool> usable;
        for (Button* b : controls) usable.push_back(b->Click());
        return usable;
    }
};

Hints MakeHints(TestWorld& world) {
    Hints h;
    auto& canvas = world.Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& object = world.Create("Tutorial");
    // The object stays inactive until its fields are filled, so the tutorial does not start up
    // with missing controls, arrows or panel.
    object.SetActive(false);
    h.tutorial = object.AddComponent<parking::TutorialManager>();
    // This order fixes the indexes used below and in the expected lists: 0 race, 1 reverse, 2
    // left, 3 right.
    for (const char* name : {"RaceBtn", "ReverseBtn", "LeftBtn", "RightBtn"}) {
        auto& control = world.Create(name, &canvas);
        control.AddComponent<Image>();
        h.controls.push_back(control.AddComponent<Button>());
        h.tutorial->controls.push_back(&control);
    }
    h.tutorial->raceBtn = h.controls[0]->gameObject();
    h.tutorial->reverseBtn = h.controls[1]->gameObject();
    h.raceArrow = h.tutorial->raceArrow = &world.Create("raceArrow", &canvas);
    h.reverseArrow = h.tutorial->reverseArrow = &world.Create("reverseArrow", &canvas);
    h.controlPanel = h.tutorial->controlPanel = &world.Create("controlPanel", &canvas);
    // All three start hidden, so one found active later was shown by the tutorial.
    for (GameObject* go : {h.raceArrow, h.reverseArrow, h.controlPanel}) go->SetActive(false);
    object.SetActive(true);
    return h;
}

TEST(Hints, EachOfTheFirstThreeLevelsShowsItsHintOnce) {
    struct Case {
        int level;
        std::vector<bool> usable;  // race, reverse, left, right
        bool raceArrow, reverseArrow, panel;
        // The key that remembers the hint was shown, or null for a level without one, which skips
        // the stored-value check.
        const char* flag;
    };
    const std::vector<bool> all{true, true, true, true};
    const Case cases[] = {
        {1, {true, false, false, false}, true, false, false, Keys::FirstTutorial},
        {2, {false, true, false, false}, false, true, false, Keys::SecondTutorial},
        {3, all, false, false, true, Keys::ThirdTutorial},
        {4, all, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        TestWorld world;
        // The level must be stored before MakeHints activates the tutorial.
        PlayerPrefs::SetInt(Keys::selected_level, c.level);
        Hints first = MakeHints(world);
        world.Frame();
        // The clicks come first, so the arrow and panel checks below also show that a click on a
        // usable button leaves the hint as expected.
        EXPECT_EQ(first.Usable(), c.usable) << c.level;
        EXPECT_EQ(first.raceArrow->activeSelf(), c.raceArrow) << c.level;
        EXPECT_EQ(first.reverseArrow->activeSelf(), c.reverseArrow) << c.level;
        EXPECT_EQ(first.controlPanel->activeSelf(), c.panel) << c.level;
        if (c.flag) {
            EXPECT_EQ(PlayerPrefs::GetInt(c.flag), 1) << c.level;
        }
        if (c.level == 1) {
            EXPECT_EQ(CanvasGroup::AlphaOf(first.controls[2]->gameObject()),
                      0.0f);  // hidden, not only locked
        }

        // The next attempt of the same level (a fresh load of the scene) shows every control and no hint.
        world.scene().Unload();
        // Unloading ends the objects behind first, so its pointers must not be used from here on.
        // The stored preferences outlive the scene: level 1 goes from race alone being usable to
        // all four because its flag is now 1.
        SceneManager::CreateScene("Again");
        Hints again = MakeHints(world);
        world.Frame();
        EXPECT_EQ(again.Usable(), all) << c.level;
        EXPECT_FALSE(again.raceArrow->activeSelf() || again.reverseArrow->activeSelf() ||
                     again.controlPanel->activeSelf())
            << c.level;
    }
}

}  // namespace
