// The small scene helpers that have behaviour of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/AlphaButtonClickMask.h"
#include "frontend/ColliderTrigger.h"
#include "frontend/LayerCull.h"
#include "frontend/LoadingScreen.h"
#include "frontend/ObjectManipulation.h"
#include "frontend/RotateObject.h"
#include "frontend/SetLevelName.h"
#include "frontend/TurnMeOff.h"
#include "frontend/autoDisable.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

TEST(SceneHelpers, TurnMeOffHidesItsObjectAfterTheDelayAndRestartsWhenShownAgain) {
    TestWorld world;
    auto& object = world.Create("Toast");
    object.AddComponent<frontend::TurnMeOff>();
    // The delay is left at its default of half a second: at 0.45 s the object still shows, and at
    // 0.55 s it is gone.
    world.RunSeconds(0.45f);
    EXPECT_TRUE(object.activeSelf());
    world.RunSeconds(0.1f);
    EXPECT_FALSE(object.activeSelf());

    object.SetActive(true);
    world.RunSeconds(0.3f);
    object.SetActive(false);
    object.SetActive(true);  // shown again: a fresh half second
    // By now 0.6 s have passed since the first showing but only 0.3 s since the second. The object
    // survives only if hiding it dropped the first countdown; the next 0.25 s completes the second
    // one at 0.55 s.
    world.RunSeconds(0.3f);
    EXPECT_TRUE(object.activeSelf());
    world.RunSeconds(0.25f);
    EXPECT_FALSE(object.activeSelf());
}

TEST(SceneHelpers, ObjectManipulationSetsTheStateEvenWhileHidden) {
    TestWorld world;
    auto& hider = world.Create("Hider");
    auto* hide = hider.AddComponent<frontend::ObjectManipulation>();
    hide->delay = 1.0f;
    hide->toBeEnable = false;
    // Switching the object off and on begins a new countdown after delay and toBeEnable have been
    // set, so it runs with these values.
    hider.SetActive(false);
    hider.SetActive(true);
    world.RunSeconds(1.1f);
    EXPECT_FALSE(hider.activeSelf());

    auto& shower = world.Create("Shower");
    auto* show = shower.AddComponent<frontend::ObjectManipulation>();
    show->delay = 1.0f;
    show->toBeEnable = true;
    shower.SetActive(false);
    shower.SetActive(true);
    // Unlike TurnMeOff, this countdown has to go on while its own object is inactive. If hiding
    // the object stopped it, nothing would bring the object back.
    shower.SetActive(false);  // something hid it meanwhile
    world.RunSeconds(1.1f);
    EXPECT_TRUE(shower.activeSelf());
}

TEST(SceneHelpers, AutoDisableDestroysItsObjectThreeSecondsAfterItShows) {
    TestWorld world;
    auto& effect = world.Create("Effect");
    effect.AddComponent<frontend::autoDisable>();
    world.RunSeconds(2.9f);
    EXPECT_FALSE(effect.IsDestroyed());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(effect.IsDestroyed());
}

TEST(SceneHelpers, RotateObjectTurnsAboutTheNamedAxisOnly) {
    struct Case {
        const char* axis;
        engine::Vector3 turned;  // Euler angles after one frame
    };
    // The axis letter is taken in either case, and a letter that names no axis leaves the object
    // unturned. A Speed of 5 gives 5 degrees after a single frame, so it is an amount per frame
    // and not per second.
    for (const Case c :
         {Case{"Y", {0.0f, 5.0f, 0.0f}}, Case{"x", {5.0f, 0.0f, 0.0f}}, Case{"w", {0.0f, 0.0f, 0.0f}}}) {
        // A new world for each case keeps the turn of one from adding to the next.
        TestWorld world;
        auto* rotate = world.Make<frontend::RotateObject>("Fan");
        rotate->Speed = 5.0f;
        rotate->AxisToBeRotate = c.axis;
        world.Frame();
        const engine::Vector3 euler = rotate->transform()->localEulerAngles();
        EXPECT_NEAR(euler.x, c.turned.x, 1e-3f) << c.axis;
        EXPECT_NEAR(euler.y, c.turned.y, 1e-3f) << c.axis;
        EXPECT_NEAR(euler.z, c.turned.z, 1e-3f) << c.axis;
    }
}

TEST(SceneHelpers, ColliderTriggerRelaysByTagAndOnlyWhileSwitchedOn) {
    struct Case {
        const char* tag;
        const char* visitorTag;
        bool enabled;
        int relayed;
    };
    // In order: an empty tag lets an untagged visitor through, a matching tag passes, a different
    // tag is ignored, and a switched-off trigger relays nothing even though its empty tag would
    // accept the visitor.
    for (const Case c : {Case{"", "Untagged", true, 1}, Case{"Player", "Player", true, 1},
                         Case{"Player", "Untagged", true, 0}, Case{"", "Player", false, 0}}) {
        TestWorld world;
        auto& zone = world.Create("Zone");
        zone.AddComponent<engine::BoxCollider>(engine::Vector3{4.0f, 4.0f, 4.0f})->isTrigger = true;
        auto* trigger = zone.AddComponent<frontend::ColliderTrigger>();
        trigger->tag = c.tag;
        trigger->SetEnabled(c.enabled);
        int entered = 0;
        trigger->enter.AddListener([&entered] { ++entered; });

        auto& visitor = world.Create("Visitor");
        visitor.tag = c.visitorTag;
        // The zone reaches up to y = 2 and the visitor's underside is at 9.5, so they start apart
        // and the later move is a real entry.
        visitor.transform()->SetPosition({0.0f, 10.0f, 0.0f});
        visitor.AddComponent<engine::BoxCollider>(engine::Vector3{1.0f, 1.0f, 1.0f});
        // The body is there so that the physics reports the trigger contact. Gravity is off so
        // that the visitor stays put until the test moves it.
        visitor.AddComponent<engine::Rigidbody>()->useGravity = false;
        world.RunFrames(3);
        visitor.transform()->SetPosition({0.0f, 0.0f, 0.0f});
        // Several frames with the visitor inside also show that the entry is relayed once, not
        // again while it stays.
        world.RunFrames(5);
        EXPECT_EQ(entered, c.relayed)
            << "tag '" << c.tag << "', visitor '" << c.visitorTag << "', on " << c.enabled;
    }
}

TEST(SceneHelpers, LayerCullChoosesItsRowByDeviceMemory) {
    struct Case {
        int memory;
        float layer13;
        float layer16;
    };
    // The limits themselves belong to the lower row: 4001 gets the largest distances but 4000 the
    // middle ones, and 3001 the middle ones but 3000 the smallest. An amount of 0 also falls into
    // the smallest row.
    for (const Case c : {Case{8192, 120.0f, 300.0f}, Case{4001, 120.0f, 300.0f}, Case{4000, 50.0f, 250.0f},
                         Case{3001, 50.0f, 250.0f}, Case{3000, 30.0f, 200.0f}, Case{0, 30.0f, 200.0f}}) {
        TestWorld world;
        // The memory size is static and outlives the world, so each case sets its own before
        // LayerCull gets its first frame.
        engine::Application::systemMemorySize = c.memory;
        auto& object = world.Create("Camera");
        auto* camera = object.AddComponent<engine::Camera>();
        object.AddComponent<frontend::LayerCull>();
        world.Frame();
        EXPECT_FLOAT_EQ(camera->layerCullDistances[13], c.layer13) << c.memory;
        EXPECT_FLOAT_EQ(camera->layerCullDistances[16], c.layer16) << c.memory;
        // Layers 12 and 18 lie outside the ones being set and must keep a distance of 0, so a
        // table shifted by one layer would be noticed.
        EXPECT_FLOAT_EQ(camera->layerCullDistances[12], 0.0f) << c.memory;
        EXPECT_FLOAT_EQ(camera->layerCullDistances[18], 0.0f) << c.memory;
    }
}

TEST(SceneHelpers, SetLevelNameLabelsTheButtonAndToleratesAMissingLabel) {
    TestWorld world;
    // The object's name is the level number and becomes the text. The label is the third child,
    // after Lock and Completed.
    auto& button = world.Create("12");
    world.Create("Lock", &button);
    world.Create("Completed", &button);
    auto* label = world.Create("Label", &button).AddComponent<engine::Text>();
    button.AddComponent<frontend::SetLevelName>();
    // This button has no children at all, and the frame below must still run through without a
    // label to write to.
    auto& bare = world.Create("13");
    bare.AddComponent<frontend::SetLevelName>();
    world.Frame();
    EXPECT_EQ(label->text, "12");
}

TEST(SceneHelpers, LoadingScreenPicksHintsFromItsListAndAnEmptyListShowsNothing) {
    TestWorld world;
    auto* hints = world.Make<frontend::LoadingScreen>("Loading");
    hints->InstructiosText = world.Create("Hint").AddComponent<engine::Text>();
    hints->LoadingInstrucitons = {"a", "b", "c"};
    // Its list of hints stays empty, so picking from it must be skipped and not index into
    // nothing.
    auto* empty = world.Make<frontend::LoadingScreen>("Empty");
    empty->InstructiosText = world.Create("EmptyHint").AddComponent<engine::Text>();
    world.Frame();
    const std::string first = hints->InstructiosText->text;
    // Which hint is picked is not fixed, so any of the three will do.
    EXPECT_TRUE(first == "a" || first == "b" || first == "c") << first;
    EXPECT_EQ(empty->InstructiosText->text, "");
    // Looks again later, so that a change of hint while the screen is up is covered for the empty
    // list too.
    world.RunSeconds(1.6f);
    EXPECT_EQ(empty->InstructiosText->text, "");
}

// A 2 × 1 texture: the left pixel opaque, the right one of the given alpha.
std::shared_ptr<engine::Texture2D> TwoPixels(unsigned char rightAlpha, bool readable = true) {
    // Only a name and a size are given and no pixels, and rightAlpha is not used on this path.
    if (!readable) return std::make_shared<engine::Texture2D>("Unreadable", 2, 1);
    auto texture = std::make_shared<engine::Texture2D>();
    texture->wrapMode = engine::TextureWrapMode::Clamp;  // no bleeding of one edge into the other
    // Four bytes make one pixel and the fourth is its alpha, so the last byte of the row is the
    // right pixel's.
    texture->SetPixels(2, 1, {255, 255, 255, 255, 255, 255, 255, rightAlpha});
    return texture;
}

TEST(SceneHelpers, AlphaButtonClickMaskTakesOnlyPointsAboveTheThreshold) {
    TestWorld world;
    auto& canvas = world.Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& object = world.Create("RoundButton", &canvas);
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Create(TwoPixels(26), engine::Rect(0.0f, 0.0f, 2.0f, 1.0f));
    auto* rect = engine::RectTransform::Of(&object);
    rect->sizeDelta = {200.0f, 100.0f};
    rect->pivot = {1.0f, 1.0f};  // the mask reads the rectangle from its top right corner
    auto* mask = object.AddComponent<frontend::AlphaButtonClickMask>();
    world.Frame();
    const engine::Rect screen = rect->GetScreenRect();
    // Two pixels are stretched over a width of 200, so each covers 100. A point 10 from the left
    // edge falls on the left pixel and one at 190 on the right, both halfway up the height of 100.
    const engine::Vector2 left{screen.x + 10.0f, screen.y + 50.0f};
    const engine::Vector2 right{screen.x + 190.0f, screen.y + 50.0f};
    EXPECT_TRUE(mask->IsRaycastLocationValid(left, nullptr));
    // 26 / 255 is just above 0.1; 25 / 255 is below it.
    EXPECT_TRUE(mask->IsRaycastLocationValid(right, nullptr));
    // The pixels are changed in place after the mask has started, so the answer must come from the
    // texture as it is when asked. 26 / 255 is about 0.102 and 25 / 255 about 0.098, which puts
    // one step of alpha on each side of the threshold.
    image->sprite->texture->SetPixels(2, 1, {255, 255, 255, 255, 255, 255, 255, 25});
    EXPECT_FALSE(mask->IsRaycastLocationValid(right, nullptr));
}

TEST(SceneHelpers, AlphaButtonClickMaskWithoutReadablePixelsSaysSoAndKeepsTheWholeButton) {
    TestWorld world;
    auto& object = world.Create("Button");
    auto* image = object.AddComponent<engine::Image>();
    image->sprite =
        engine::Sprite::Create(TwoPixels(0, /*readable=*/false), engine::Rect(0.0f, 0.0f, 2.0f, 1.0f));
    auto* mask = object.AddComponent<frontend::AlphaButtonClickMask>();
    // An Image with no sprite, and so no texture to ask for pixels, must get through its start as
    // well.
    auto& bare = world.Create("Bare");
    bare.AddComponent<engine::Image>();
    bare.AddComponent<frontend::AlphaButtonClickMask>();
    world.Frame();
    EXPECT_TRUE(world.Logged("This script need an Image with a readbale Texture2D to work."));
    // Without pixels to test, the mask lets the point through. Refusing it would leave a button
    // that cannot be pressed.
    EXPECT_TRUE(mask->IsRaycastLocationValid({1.0f, 1.0f}, nullptr));
}

}  // namespace
