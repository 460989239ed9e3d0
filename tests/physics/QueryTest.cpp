// Rays and overlap queries: distances, masks, triggers and what they report.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Builds small scenes and checks which colliders rays and overlap queries report, at what distance
// and with what normal. No test here runs a physics step: queries are made right after colliders
// are created, moved or switched off, so they must bring the simulation up to date themselves.
// Boxes come from MakeBox and MakeFloor, and a unit box has its faces 0.5 from its centre, which
// gives most expected distances. Overlap results pass through Names, which keeps the order
// returned, so those checks cover order as well as content. The layer-name tests at the end are a
// pair that must stay in sequence.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* c : colliders) names.push_back(c->GetName());
    return names;
}

TEST(Raycast, HitsTheNearestColliderWithPointNormalAndDistance) {
    TestWorld world;
    MakeFloor(world);
    // The wall is 1 deep and centred at z = 5, so its near face is at 4.5. It spans y 0 to 2, and
    // the ray at y = 1 runs parallel to the floor without meeting it.
    auto& wall = MakeBox(world, "Wall", Kind::Static, {0, 1, 5}, false, {4, 2, 1});
    wall.transform()->SetEulerAngles({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), &hit));
    EXPECT_EQ(hit.collider()->GetName(), "Wall");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // With no Rigidbody above the collider, the hit reports the collider's own transform and a
    // null body.
    EXPECT_EQ(hit.transform(), wall.transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);

    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::forward(), &hit, 4.0f));  // too short
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::back(), &hit));
    // A direction of zero length counts as a miss, not as an error.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::zero(), &hit));
    // A turned face gives a turned normal.
    wall.transform()->SetEulerAngles({0, 30, 0});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), &hit));
    EXPECT_NEAR(Vector3::Angle(hit.normal, Vector3::back()), 30.0f, 0.1f);
}

TEST(Raycast, SpheresAndCapsulesAreHitExactly) {
    // Off centre by 0.6, the unit sphere's surface is sqrt(1 - 0.36) = 0.8 before its centre,
    // giving 4.2. The capsule's upper cap is centred at y = 2 - 0.5 = 1.5, so a ray at 1.8 passes
    // 0.3 above that and meets it sqrt(0.25 - 0.09) = 0.4 before the axis, giving 4.6. At 2.1 the
    // ray clears the top at y = 2.
    struct Case {
        const char* what;
        Vector3 origin;
        float distance;  // -1: a miss
    };
    // A sphere of radius 1 at z = 5 and a capsule of radius 0.5 and height 4 standing at z = 5, x = 10.
    const Case cases[] = {
        {"sphere centre", {0, 0, 0}, 4.0f},          {"sphere off centre", {0, 0.6f, 0}, 5.0f - 0.8f},
        {"sphere missed", {0, 1.1f, 0}, -1.0f},      {"capsule side", {10, 1.0f, 0}, 4.5f},
        {"capsule cap", {10, 1.8f, 0}, 5.0f - 0.4f}, {"capsule above", {10, 2.1f, 0}, -1.0f},
        {"inside the capsule", {10, 0, 5}, -1.0f},
    };
    TestWorld world;
    // The ball's object is not moved; the offset given to the collider places the sphere, so the
    // ray test has to honour it.
    world.Create("Ball").AddComponent<SphereCollider>(1.0f, Vector3(0, 0, 5));
    auto& pole = world.Create("Pole");
    pole.transform()->SetPosition({10, 0, 5});
    pole.AddComponent<CapsuleCollider>(0.5f, 4.0f);
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool any = Physics::Raycast(c.origin, Vector3::forward(), &hit, 100.0f);
        EXPECT_EQ(any, c.distance >= 0.0f) << c.what;
        // The distance is compared only on a hit, since -1 in the table is a marker and not a
        // distance.
        if (any) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        }
    }
}

TEST(Raycast, ARayStartingInsideAColliderPassesIt) {
    TestWorld world;
    MakeFloor(world);
    MakeBox(world, "Crate", Kind::Static, {0, 1, 0}, false, {2, 2, 2});
    RaycastHit hit;
    // The crate's lower face and the floor's top both lie at y = 0, so either would give a
    // distance of 1. Only the name shows that the crate was passed.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::down(), &hit));
    EXPECT_EQ(hit.collider()->GetName(), "Floor");
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
}

TEST(Raycast, LayerMasksAndTriggersDecideWhatIsSeen) {
    struct Case {
        const char* what;
        int mask;
        QueryTriggerInteraction triggers;
        // Copied to Physics::queriesHitTriggers. It matters only for rows with UseGlobal; Ignore
        // and Collide decide by themselves.
        bool globalTriggers;
        const char* first;  // nearest collider seen, "" for none
    };
    // Bit n of a mask stands for layer n. The floor is left on layer 0, which this mask selects.
    const int ground = 1 << 0;
    const int zoneLayer = 1 << 4;  // "Water"
    const Case cases[] = {
        {"defaults see the trigger", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true,
         "Zone"},
        // The crate is on "Ignore Raycast": rays skip it unless a mask names its layer.
        {"global switch off", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false,
         "Floor"},
        {"ignore triggers", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "Crate"},
        {"collide overrides the switch", Physics::AllLayers, QueryTriggerInteraction::Collide, false, "Zone"},
        {"only the zone's layer", zoneLayer, QueryTriggerInteraction::UseGlobal, true, "Zone"},
        {"only ground", ground, QueryTriggerInteraction::UseGlobal, true, "Floor"},
        {"all but the zone's layer", Physics::AllLayers & ~zoneLayer, QueryTriggerInteraction::UseGlobal,
         true, "Crate"},
        {"nothing", 0, QueryTriggerInteraction::Collide, true, ""},
    };
    for (const Case& c : cases) {
        TestWorld world;
        MakeFloor(world);
        // From y = 10 downwards the ray meets Zone at 4.5, Crate at 2.5 and the floor at 0. Each
        // row's expected name is therefore the highest collider that its mask and trigger setting
        // let through.
        MakeBox(world, "Zone", Kind::Static, {0, 4, 0}, true, {2, 1, 2}).layer = 4;
        MakeBox(world, "Crate", Kind::Static, {0, 2, 0}).layer = LayerMask::NameToLayer("Ignore Raycast");
        Physics::queriesHitTriggers = c.globalTriggers;
        RaycastHit hit;
        const bool any =
            Physics::Raycast({0, 10, 0}, Vector3::down(), &hit, Mathf::Infinity, c.mask, c.triggers);
        // The conditional yields a std::string, so this compares text and not pointers.
        EXPECT_EQ(any ? hit.collider()->GetName() : "", c.first) << c.what;
    }
}

TEST(Raycast, ChildCollidersOfABodyReportTheBody) {
    TestWorld world;
    auto& car = world.Create("Car");
    auto* body = car.AddComponent<Rigidbody>();
    body->useGravity = false;
    // The bumper has a collider but no Rigidbody, so it belongs to the car's body. A hit then
    // names the bumper as collider but gives the car's body and transform.
    auto& bumper = world.Create("Bumper", &car);
    bumper.transform()->SetLocalPosition({0, 0, 2});
    bumper.AddComponent<BoxCollider>();
    RaycastHit hit;
    // The bumper's face towards the ray is at z = 2 + 0.5, hence 10 - 2.5 = 7.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, Vector3::back(), &hit));
    EXPECT_EQ(hit.collider()->GetName(), "Bumper");
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_EQ(hit.transform(), car.transform());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST(Raycast, SeesTransformsMovedByCodeAndForgetsOffColliders) {
    TestWorld world;
    auto& box = MakeBox(world, "Box", Kind::Static, {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit));
    box.transform()->SetPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    box.GetComponent<BoxCollider>()->size = {1, 1, 3};  // fields apply at the next sync, which a query makes
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit));
    // With a depth of 3 around z = 8 the near face moves to 6.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit));
    // Switching the collider back on first means that the next miss can only come from the
    // inactive object.
    box.GetComponent<BoxCollider>()->SetEnabled(true);
    box.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), &hit));
}

// Short downward rays side by side, as a car's wheels cast them, see whatever came, moved or went between
// them.
TEST(Raycast, ShortRaysSideBySideSeeCollidersComeMoveAndGo) {
    TestWorld world;
    MakeFloor(world);
    // Gives -1 for a miss. The ray starts at y = 0.8 and is 1 long, so it ends at -0.2, just past
    // the floor's top.
    auto distanceBelow = [](float x) {
        RaycastHit hit;
        return Physics::Raycast({x, 0.8f, 0}, Vector3::down(), &hit, 1.0f) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distanceBelow(0), 0.8f, 1e-4f);
    EXPECT_NEAR(distanceBelow(1), 0.8f, 1e-4f);
    // The top is at y = 0.5, so the ray above it reads 0.8 - 0.5 = 0.3. The box covers x from 0.75
    // to 1.25 and leaves the ray at x = 0 on the floor.
    auto& step = MakeBox(world, "Step", Kind::Static, {1, 0.25f, 0}, false, {0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(distanceBelow(1), 0.3f, 1e-4f);
    EXPECT_NEAR(distanceBelow(0), 0.8f, 1e-4f);
    step.transform()->SetPosition({0, 0.25f, 0});
    EXPECT_NEAR(distanceBelow(0), 0.3f, 1e-4f);
    EXPECT_NEAR(distanceBelow(1), 0.8f, 1e-4f);
    auto& crate = MakeBox(world, "Crate", Kind::Dynamic, {1, 0.1f, 0}, false, {0.2f, 0.2f, 0.2f});
    EXPECT_NEAR(distanceBelow(1), 0.6f, 1e-4f);
    // The crate still covers x = 1 after the move, and its top rises from 0.2 to 0.3, so the
    // distance drops from 0.6 to 0.5.
    crate.transform()->SetPosition({1.02f, 0.2f, 0});  // a small move, inside the box Bullet keeps for it
    EXPECT_NEAR(distanceBelow(1), 0.5f, 1e-4f);
    // One goes by its object, the other by its collider alone; either way the floor must show
    // again.
    step.SetActive(false);
    crate.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_NEAR(distanceBelow(0), 0.8f, 1e-4f);
    EXPECT_NEAR(distanceBelow(1), 0.8f, 1e-4f);
}

TEST(Raycast, AllHitsComeNearestFirst) {
    TestWorld world;
    // Created out of order, so that creation order cannot pass for distance order. The near faces
    // are at 2.5, 5.5 and 8.5.
    for (int i : {3, 1, 2}) MakeBox(world, "Box" + std::to_string(i), Kind::Static, {0, 0, i * 3.0f});
    const auto hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 100.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider()->GetName(), "Box1");
    EXPECT_EQ(hits[1].collider()->GetName(), "Box2");
    EXPECT_EQ(hits[2].collider()->GetName(), "Box3");
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);
    // A length of 4 reaches Box1 at 2.5 but not Box2 at 5.5.
    EXPECT_EQ(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 4.0f).size(), 1u);
}

TEST(Overlap, SphereAndTurnedBoxFindWhatTheyTouch) {
    TestWorld world;
    // Near, Zone and Body each have a face 1.5 from the origin, between the radii 1.4 and 1.6 used
    // below. The expected lists follow the order of creation.
    MakeBox(world, "Near", Kind::Static, {2, 0, 0});
    MakeBox(world, "Far", Kind::Static, {6, 0, 0});
    MakeBox(world, "Zone", Kind::Static, {0, 0, 2}, true).layer = 4;
    auto& body = MakeBox(world, "Body", Kind::Dynamic, {0, 0, -2});
    (void)body;
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 1.6f)),
              (std::vector<std::string>{"Near", "Zone", "Body"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 1.6f, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Near", "Body"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3::zero(), 1.6f, 1 << 4)), std::vector<std::string>{"Zone"});
    EXPECT_TRUE(Physics::OverlapSphere(Vector3::zero(), 1.4f).empty());

    // A thin box along x reaches Far; turned a quarter about y it reaches the zone and the body instead.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero(), {6, 0.2f, 0.2f})),
              (std::vector<std::string>{"Near", "Far"}));
    // The sizes are half extents: 6 reaches past Far's face at 5.5, where a full length of 6 would
    // end at 3. Once turned, the box is only 0.2 wide along x and stays clear of Near.
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3::zero(), {6, 0.2f, 0.2f}, Quaternion::Euler(0, 90, 0))),
              (std::vector<std::string>{"Zone", "Body"}));
}

TEST(LayerMaskNames, BuiltInAndProjectLayers) {
    TestWorld world;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Car"), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Built-in layers keep their names, and the refusal is told by the return value.
    EXPECT_FALSE(LayerMask::SetLayerName(0, "Mine"));
    EXPECT_TRUE(LayerMask::SetLayerName(8, "Car"));
    EXPECT_EQ(LayerMask::NameToLayer("Car"), 8);
    // An unknown name adds no bit, although NameToLayer gives -1 for it.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Car", "Unknown"}), (1 << 0) | (1 << 8));
    const LayerMask mask = LayerMask::GetMask({"Water"});
    EXPECT_EQ(static_cast<int>(mask), 1 << 4);
}

// Keep this after the test above, which names layer 8 "Car"; that is what gives the check
// something to find.
TEST(LayerMaskNames, ProjectNamesGoWithTheStatics) {
    TestWorld world;
    EXPECT_EQ(LayerMask::NameToLayer("Car"), -1);  // the previous test's name was reset
}

}  // namespace
