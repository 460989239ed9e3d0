// A stop's zone judging a body that stays inside it, through the physics step.
#include <gtest/gtest.h>

#include <string>

#include "classic/play/BusStopAreaScript.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using classic::BusStopAreaScript;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

// Each instance is a complete stop in a world of its own, so nothing a case does carries over to
// the next. The pointers are plain views of objects made in that world, and car stays null until
// PlaceCar runs, so a test has to place a car before it touches the body.
struct Zone {
    TestWorld world;
    BusStopAreaScript* area = nullptr;
    engine::Rigidbody* car = nullptr;
    engine::GameObject* marker = nullptr;
    engine::MeshRenderer* cube = nullptr;

    // The marker and the cube are in place as children, and the limits are set, before Activate is
    // called. The cube gets a freshly made material, so a colour set in one Zone cannot show up in
    // another.
    explicit Zone(float zoneYaw, float areaFriction = 0.0f) {
        auto& object = world.Create("Area");
        object.transform()->SetRotation(engine::Quaternion::Euler(0.0f, zoneYaw, 0.0f));
        object.AddComponent<engine::BoxCollider>(Vector3{10.0f, 8.0f, 10.0f})->isTrigger = true;
        marker = &world.Create("BusStopMarker", &object);
        auto& cubeObject = world.Create("Cube", &object);
        cube = cubeObject.AddComponent<engine::MeshRenderer>();
        cube->SetSharedMaterial(std::make_shared<engine::Material>("cube", "Standard"));
        area = object.AddComponent<BusStopAreaScript>();
        // Read as x then z: with the zone unturned, a car may sit less than 2 off centre along x
        // but less than 1 along z.
        area->tolarance = {2.0f, 1.0f};
        area->maxSpeed = 1.0f;
        area->areaFriction = areaFriction;
        area->tolaranceAreaFriction = 0.5f;
        area->angleDifferenceTolarance = 10.0f;
        area->debug = false;
        area->Activate();
    }
    // The offset is a world position, and it equals the offset from the stop because the area is
    // never moved from where it was created. Gravity is off so that the given velocity is not
    // changed by falling.
    void PlaceCar(const Vector3& offset, float yaw, const Vector3& velocity) {
        auto& body = world.Create("Car");
        body.tag = "Player";
        body.transform()->SetPositionAndRotation(offset, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        body.AddComponent<engine::BoxCollider>(Vector3{1.0f, 1.0f, 2.0f});
        car = body.AddComponent<engine::Rigidbody>();
        car->useGravity = false;
        car->SetVelocity(velocity);
    }
    bool Stopped() const { return area->disabled; }
};

TEST(ClassicZone, JudgesTheOffsetTheHeadingAndTheSpeed) {
    struct Case {
        const char* what;
        Vector3 offset;
        float zoneYaw;
        float carYaw;
        float speed;
        bool stopped;
    };
    // The limits are strict: 1.9 and 0.9 pass, while exactly 2.0, 1.0 or a speed of 1.0 fails. For
    // the heading, take the car's yaw less the zone's less 90, wrapped into 0 to 360. 120 - 30 -
    // 90 gives 0 and 300 - 30 - 90 gives 180, both accepted; 0 - 300 - 90 wraps to 330, which is
    // 30 away from a full turn and refused.
    const Case cases[] = {
        {"centred within (2, 1)", {1.9f, 0.0f, 0.9f}, 0.0f, 90.0f, 0.0f, true},
        {"on the x tolerance", {2.0f, 0.0f, 0.0f}, 0.0f, 90.0f, 0.0f, false},
        {"on the z tolerance", {0.0f, 0.0f, 1.0f}, 0.0f, 90.0f, 0.0f, false},
        {"yaw of the zone itself", {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, false},
        {"zone + 90", {0.0f, 0.0f, 0.0f}, 30.0f, 120.0f, 0.0f, true},
        {"zone + 270, reversed in", {0.0f, 0.0f, 0.0f}, 30.0f, 300.0f, 0.0f, true},
        {"zone + 60 across 360", {0.0f, 0.0f, 0.0f}, 300.0f, 0.0f, 0.0f, false},
        {"zone + 60", {0.0f, 0.0f, 0.0f}, 0.0f, 60.0f, 0.0f, false},
        {"just under maxSpeed", {0.0f, 0.0f, 0.0f}, 0.0f, 90.0f, 0.99f, true},
        {"at maxSpeed", {0.0f, 0.0f, 0.0f}, 0.0f, 90.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        // The default areaFriction of 0 matters to the last row, since a car that was being braked
        // would slip below maxSpeed during the half second and count as stopped.
        Zone zone(c.zoneYaw);
        zone.PlaceCar(c.offset, c.carYaw, {0.0f, c.speed, 0.0f});  // up and down: it stays inside
        zone.world.RunSeconds(0.5f);
        EXPECT_EQ(zone.Stopped(), c.stopped) << c.what;
        if (c.stopped) {
            // A stop sets the speed to exactly zero, even for the row that came in at 0.99.
            EXPECT_EQ(zone.car->velocity().magnitude(), 0.0f) << c.what;
        }
    }
}

// The result is the first angle less the second less 90, brought into 0 to 360: 0 - 300 - 90 is
// -390, which becomes 330.
TEST(ClassicZone, HeadingDifferenceWrapsIntoAFullTurn) {
    EXPECT_FLOAT_EQ(BusStopAreaScript::HeadingDifference(0.0f, 300.0f), 330.0f);
    EXPECT_FLOAT_EQ(BusStopAreaScript::HeadingDifference(359.0f, 0.0f), 269.0f);
    EXPECT_FLOAT_EQ(BusStopAreaScript::HeadingDifference(90.0f, 0.0f), 0.0f);
    // Nearness counts from both 0 and 180 and across the wrap: 355 is 5 short of a full turn and
    // 185 is 5 past a half, while 330 is 30 away.
    EXPECT_FALSE(BusStopAreaScript::Aligned(330.0f, 10.0f));
    EXPECT_TRUE(BusStopAreaScript::Aligned(355.0f, 10.0f));
    EXPECT_TRUE(BusStopAreaScript::Aligned(185.0f, 10.0f));
}

TEST(ClassicZone, BrakesSoTheStopComesInTheFirstStepUnderAThousandth) {
    Zone zone(0.0f, 0.1f);
    zone.PlaceCar({0.0f, 0.0f, 0.0f}, 90.0f, {0.0f, 1.05f, 0.0f});
    // The car starts at 1.05, just over maxSpeed, so the stop depends on the braking. The count of
    // 100 frames ends the loop if it never comes, and the check after it then fails.
    for (int step = 0; step < 100 && !zone.Stopped(); ++step) {
        const float before = zone.car->velocity().magnitude();
        zone.world.Frame();
        if (!zone.Stopped()) {
            // Equal is allowed, so a frame that leaves the speed alone passes, but one that adds
            // speed does not.
            EXPECT_LE(zone.car->velocity().magnitude(), before);
        }
    }
    EXPECT_TRUE(zone.Stopped());
    EXPECT_EQ(zone.car->velocity().magnitude(), 0.0f);
}

TEST(ClassicZone, OnlyThePlayerIsJudgedAndLeavingReopensTheZone) {
    Zone zone(0.0f);
    // At 3 along x the car is inside the trigger but past the tolerance of 2, so it can be noticed
    // without being stopped.
    zone.PlaceCar({3.0f, 0.0f, 0.0f}, 90.0f, {});
    zone.car->gameObject()->tag = "Untagged";
    zone.world.RunSeconds(0.2f);
    EXPECT_TRUE(zone.marker->activeSelf());
    EXPECT_EQ(zone.cube->material()->color(), zone.area->entercolor);

    // The tag changes while the car is already inside, so the zone has to notice the player
    // without a fresh entry.
    zone.car->gameObject()->tag = "Player";
    zone.world.RunSeconds(0.2f);
    EXPECT_FALSE(zone.marker->activeSelf());  // hidden while the player is inside, not centred
    EXPECT_FALSE(zone.Stopped());
    zone.car->transform()->SetPosition({30.0f, 0.0f, 0.0f});
    zone.world.RunSeconds(0.2f);
    EXPECT_TRUE(zone.marker->activeSelf());
    EXPECT_EQ(zone.cube->material()->color(), zone.area->exitcolor);

    zone.area->Deactivate();
    EXPECT_FALSE(zone.marker->activeSelf());
}

// The displacement turns whenever its length passes the height, so the marker swings through its rest
// position to the height on either side.
TEST(ClassicZone, TheMarkerBobsWithinItsHeightAndGoesBackToRest) {
    Zone zone(0.0f);
    // These are set after Activate has run, so the bobbing has to read them as it goes. No car is
    // placed, which leaves the marker shown.
    zone.area->markerEffectHeight = 0.5f;
    zone.area->markerEffectSpeed = 1.0f;
    const float rest = zone.marker->transform()->position().y;
    // Both extremes start from the rest height, so a marker that moved to one side only would fail
    // one of the two checks.
    float highest = rest;
    float lowest = rest;
    for (int frame = 0; frame < 180; ++frame) {
        zone.world.Frame();
        highest = std::max(highest, zone.marker->transform()->position().y);
        lowest = std::min(lowest, zone.marker->transform()->position().y);
    }
    EXPECT_NEAR(highest, rest + 0.5f, 0.05f);
    EXPECT_NEAR(lowest, rest - 0.5f, 0.05f);
    zone.area->disableMarker();
    EXPECT_NEAR(zone.marker->transform()->position().y, rest, 1e-4f);
}

// The car's offset from the zone's centre, x then z, the height left out; inside the tolerance or not.
TEST(ClassicZone, DebugWritesTheOffset) {
    struct Case {
        Vector3 offset;
        const char* line;
    };
    // The first offset is within the tolerance and the second is past it at -2.25, with a height
    // of 3 that must not appear in the text. The fractions are exact in binary, so they print
    // without rounding digits.
    const Case cases[] = {
        {{1.5f, 0.0f, 0.5f}, "Fark : 1.5,0.5"},
        {{-2.25f, 3.0f, 0.75f}, "Fark : -2.25,0.75"},
    };
    for (const Case& c : cases) {
        Zone zone(0.0f);
        zone.area->debug = true;
        zone.PlaceCar(c.offset, 90.0f, {});
        zone.world.RunSeconds(0.1f);
        // Checking the prefix alone first tells a missing line apart from one with the wrong
        // numbers.
        EXPECT_TRUE(zone.world.Logged("Fark : "));
        EXPECT_TRUE(zone.world.Logged(c.line)) << c.line;
    }
}

}  // namespace
