// Level props with the pooled hit effect, the decline button's delayed show, and the small helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "parking/AddRigidbodyAtRuntime.h"
#include "parking/DestroyAfterDelay.h"
#include "parking/EnableNoThanksBtn.h"
#include "parking/FaceCamera.h"
#include "parking/ObjectPool.h"
#include "parking/ObjectsIntersectionRatioChecker.h"
#include "tests/parking/ParkingFixture.h"

using namespace engine;
using namespace parking_test;
using testing_support::TestWorld;

namespace {

// The prefab's builder does nothing, so an effect is a bare object that tests know by name only:
// ActiveEffects looks for this name with "(Clone)" behind it, and the two must change together.
parking::ObjectPool* MakePool(TestWorld& world) {
    auto* pool = world.Make<parking::ObjectPool>("EffectPool");
    pool->effectTemplate = Prefab("HitEffect", [](GameObject&) {});
    return pool;
}

// A loose prop, as the levels place their cones.
GameObject& MakeProp(TestWorld& world, const Vector3& at) {
    // Gravity is off because the tests have no floor: the prop has to stay where it was placed
    // until something touches it. Its half width of 0.2 sets how close a knocker must come.
    auto& prop = world.Create("Cone");
    prop.transform()->SetPosition(at);
    prop.AddComponent<BoxCollider>(Vector3{0.4f, 0.8f, 0.4f});
    prop.AddComponent<Rigidbody>()->useGravity = false;
    prop.AddComponent<parking::AddRigidbodyAtRuntime>();
    return prop;
}

// A floating box that knocks props when teleported onto them.
GameObject& MakeKnocker(TestWorld& world, const std::string& tag) {
    // It waits at y = 10, well above the props at y = 0, so that nothing is touched before a test
    // moves it. The tag is the caller's choice, since it decides whether a contact shows an
    // effect.
    auto& box = world.Create("Knocker");
    box.tag = tag;
    box.transform()->SetPosition({0.0f, 10.0f, 0.0f});
    box.AddComponent<BoxCollider>();
    box.AddComponent<Rigidbody>()->useGravity = false;
    return box;
}

// Effects that went back to the pool are switched off rather than destroyed, so the name alone
// would count them too; activeSelf tells the ones in use.
std::vector<GameObject*> ActiveEffects(TestWorld& world) {
    std::vector<GameObject*> shown;
    for (GameObject* go : world.scene().AllObjects())
        if (go->name == "HitEffect(Clone)" && go->activeSelf()) shown.push_back(go);
    return shown;
}

// Eleven props against a pool of ten: each contact takes one effect, the last finds none left, and
// all ten return once their time is up. The whole loop has to finish within two seconds, or the
// first effect would be free again for the eleventh prop.
TEST(Props, ContactsOfThePlayerShowPooledEffectsForTwoSeconds) {
    TestWorld world;
    auto* pool = MakePool(world);
    std::vector<GameObject*> props;
    // Props stand 3 apart, from x = 0 to 30, so the knocker beside one of them cannot reach the
    // next.
    for (int i = 0; i < 11; ++i) props.push_back(&MakeProp(world, {3.0f * i, 0.0f, 0.0f}));
    GameObject& car = MakeKnocker(world, "Player");
    // The pool is full and the props are asleep only after this frame, so it must run before the
    // first checks.
    world.Frame();
    EXPECT_EQ(pool->FreeCount(), 10);
    EXPECT_TRUE(props[0]->GetComponent<Rigidbody>()->IsSleeping());  // resting until touched

    for (int i = 0; i < 11; ++i) {
        // The 0.6 between the centres must stay below the sum of both half widths, or the boxes
        // would not touch. The position is read from the prop itself, at the moment of its turn.
        car.transform()->SetPosition(props[i]->transform()->position() + Vector3(0.6f, 0.0f, 0.0f));
        world.RunFrames(2);
        if (i == 0) {
            ASSERT_EQ(ActiveEffects(world).size(), 1u);
            // At the point of contact, between the car and the prop.
            const Vector3 at = ActiveEffects(world)[0]->transform()->position();
            // A corner of the prop is about 0.49 from its centre (half sizes 0.2, 0.4 and 0.2), so
            // 0.8 leaves room for the push it got during the two frames.
            EXPECT_LT(Vector3::Distance(at, props[0]->transform()->position()), 0.8f);
        }
    }
    EXPECT_EQ(ActiveEffects(world).size(), 10u);  // the eleventh contact found the pool empty
    EXPECT_EQ(pool->FreeCount(), 0);
    // Counted from the last contact, so that the newest effect's two seconds have run out as well.
    world.RunSeconds(2.1f);
    EXPECT_TRUE(ActiveEffects(world).empty());
    EXPECT_EQ(pool->FreeCount(), 10);
}

// The same contact as above, but from an untagged box: the pool is there and could serve an
// effect, so the empty list is due to the tag.
TEST(Props, OtherObjectsMoveThePropWithoutAnEffect) {
    TestWorld world;
    MakePool(world);
    GameObject& prop = MakeProp(world, {0.0f, 0.0f, 0.0f});
    GameObject& box = MakeKnocker(world, "Untagged");
    world.Frame();
    // The box arrives on the prop's right side, so physics must push the prop towards negative x.
    box.transform()->SetPosition({0.6f, 0.0f, 0.0f});
    world.RunFrames(10);
    EXPECT_TRUE(ActiveEffects(world).empty());
    EXPECT_LT(prop.transform()->position().x, -0.01f);  // pushed away as physics does
}

// Covers the delayed show, a controller ending it halfway, and a panel reopened while the
// component is disabled.
TEST(NoThanksButton, ShowsAfterItsDelayUnlessAControllerEndedIt) {
    TestWorld world;
    auto& panel = world.Create("Panel");
    panel.SetActive(false);
    auto& button = world.Create("noThanksBtn", &panel);
    button.SetActive(false);
    auto* later = panel.AddComponent<parking::EnableNoThanksBtn>();
    later->noThanksBtn = &button;
    later->delay = 3.0f;

    panel.SetActive(true);
    // 2.9 seconds and then 3.1 in all enclose the delay of 3 from both sides.
    world.RunSeconds(2.9f);
    EXPECT_FALSE(button.activeSelf());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(button.activeSelf());

    // Shown again, then ended by a controller before the show is due: the button is never in view.
    button.SetActive(false);
    // Closing and opening the panel enables the component anew, which starts a second wait of 3
    // seconds.
    panel.SetActive(false);
    panel.SetActive(true);
    world.RunSeconds(1.0f);
    // One second into the wait, so the show is still pending when the component is disabled and
    // the button shrunk to nothing.
    later->SetEnabled(false);
    button.transform()->SetLocalScale(Vector3::zero());
    world.RunSeconds(3.0f);
    // The scale is what counts here, not the active state: even a button that gets switched on
    // stays out of view while its scale is zero.
    EXPECT_EQ(button.transform()->localScale(), Vector3::zero());
    // A disabled component schedules no new show.
    button.SetActive(false);
    panel.SetActive(false);
    panel.SetActive(true);
    world.RunSeconds(4.0f);
    EXPECT_FALSE(button.activeSelf());
}

TEST(SmallHelpers, DestroyAfterDelayAndFaceCamera) {
    TestWorld world;
    auto& doomed = world.Create("Smoke");
    doomed.AddComponent<parking::DestroyAfterDelay>()->delay = 1.5f;
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // tell.
    Ref<GameObject> doomedRef(&doomed);

    auto& cam = world.Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    cam.transform()->SetPosition({0.0f, 0.0f, 10.0f});
    auto& label = world.Create("Label");
    auto* face = label.AddComponent<parking::FaceCamera>();

    std::vector<int> turnedAt;
    Quaternion last = label.transform()->rotation();
    for (int i = 0; i < 40; ++i) {
        // The camera circles the label at radius 10, by 0.2 radians a frame. Its direction differs
        // in every frame, so each update of the label shows as a changed rotation.
        cam.transform()->SetPosition({10.0f * std::sin(0.2f * i), 0.0f, 10.0f * std::cos(0.2f * i)});
        world.Frame();
        if (label.transform()->rotation() != last) {
            turnedAt.push_back(Time::frameCount);
            // Turned away: its forward axis points from the camera.
            const Vector3 toCamera =
                (cam.transform()->position() - label.transform()->position()).normalized();
            EXPECT_LT(Vector3::Dot(label.transform()->forward(), toCamera), -0.99f) << Time::frameCount;
        }
        last = label.transform()->rotation();
    }
    // Forty successive frames hold exactly four multiples of ten, whatever the frame count at the
    // start, so four turns fit a FrameDelay of ten.
    EXPECT_EQ(turnedAt.size(), 4u);
    for (int frame : turnedAt) EXPECT_EQ(frame % face->FrameDelay, 0) << frame;

    // The 40 frames above count towards the 1.5 seconds too; this second takes the object past its
    // delay.
    world.RunSeconds(1.0f);
    EXPECT_FALSE(doomedRef);
}

// The car is narrower and lower than the bay (x from -0.5 to 0.5, y from 1.5 to 2.5), so its share
// inside depends on z alone.
TEST(BayIndicator, ShowsTheShareOfThePlayersCarInsideTheBay) {
    TestWorld world;
    auto& bay = MakeBay(world, {-2.0f, 0.0f, -5.0f}, {2.0f, 4.0f, 5.0f});
    auto* checker = bay.AddComponent<parking::ObjectsIntersectionRatioChecker>();
    auto* fill = world.Create("Fill").AddComponent<Image>();
    checker->ParkingFillImage = fill;
    auto& car = world.Create("Car");
    car.tag = "Player";
    car.transform()->SetPosition({0.0f, 2.0f, 20.0f});
    car.AddComponent<BoxCollider>(Vector3{1.0f, 1.0f, 4.0f});
    car.AddComponent<Rigidbody>()->useGravity = false;
    world.Frame();
    // With no part of the car in the bay, the whole fill object is hidden, not just drawn empty.
    EXPECT_FALSE(fill->gameObject()->activeSelf());

    car.transform()->SetPosition({0.0f, 2.0f, 4.0f});  // from z = 2 to 6: three quarters of it in the bay
    world.RunFrames(5);
    EXPECT_NEAR(checker->percentageInside, 75.0f, 1e-3f);
    EXPECT_TRUE(fill->gameObject()->activeSelf());
    // The image takes the share as 0 to 1, the checker holds it as 0 to 100.
    EXPECT_NEAR(fill->fillAmount(), 0.75f, 1e-4f);

    car.transform()->SetPosition({0.0f, 2.0f, 20.0f});
    world.RunFrames(5);
    EXPECT_EQ(checker->percentageInside, 0.0f);
    EXPECT_FALSE(fill->gameObject()->activeSelf());
}

}  // namespace
