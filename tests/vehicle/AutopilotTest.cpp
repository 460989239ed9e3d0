// The autopilot behind drive-to: parking onto bays ahead, reversing onto a point behind, and how it ends
// when it cannot get there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "sdk/vehicle/Autopilot.h"
#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {
namespace {

using engine::Vector3;
using sdk::Autopilot;

// Where a bay `distance` metres away lies at `bearing` degrees off the car's heading (positive to the right).
Vector3 Ahead(float distance, float bearing) {
    // Z is straight ahead and x is to the right, so 20 m at 30 degrees gives (10, 0, 17.3) and 6 m
    // at 180 degrees gives (0, 0, -6). The result is an offset from the origin for a car facing
    // along z.
    const float r = bearing * engine::Mathf::Deg2Rad;
    return {distance * std::sin(r), 0.0f, distance * std::cos(r)};
}

// What one drive came to. Apart from restSpeed, the values are taken when the autopilot reports,
// before the extra second runs.
struct Drive {
    Autopilot::Outcome outcome = Autopilot::Outcome::Driving;
    float seconds = 0.0f;  // of game time until it reported
    float distance = 0.0f;
    Vector3 rest;
    float restSpeed = 0.0f;  // a second after it reported
};

// Adds an autopilot to the world's car, runs frames until it reports and collects the result. The
// time limit is set before Begin so that it holds for this drive.
Drive DriveTo(CarWorld& world, const Vector3& target, float maxSeconds = 30.0f) {
    auto* autopilot = world.carObject->AddComponent<Autopilot>();
    autopilot->maxSeconds = maxSeconds;
    const float start = engine::Time::time;
    autopilot->Begin(target);
    // The cap of 3600 frames keeps a drive that never reports from hanging the test; its outcome
    // then stays Driving and fails the caller's check.
    for (int frame = 0; frame < 60 * 60 && !autopilot->finished(); ++frame) world.Frame();
    Drive result;
    result.outcome = autopilot->outcome();
    result.seconds = engine::Time::time - start;
    result.distance = autopilot->DistanceToTarget();
    result.rest = world.position();
    // One more second shows whether the car stays put after the report instead of rolling on.
    world.RunSeconds(1.0f);
    result.restSpeed = world.velocity();
    return result;
}

TEST(Autopilot, ParksOnBaysAheadWithinHalfAMetreAndThirtySeconds) {
    for (float distance : {15.0f, 25.0f, 40.0f})
        for (float bearing : {-45.0f, -20.0f, 0.0f, 30.0f, 45.0f}) {
            // A new world for each of the fifteen drives, so each starts from the same place and
            // at rest.
            CarWorld world;
            world.Settle();
            const Drive drive = DriveTo(world, Ahead(distance, bearing));
            const std::string where = std::to_string(distance) + " m at " + std::to_string(bearing) + " deg";
            EXPECT_EQ(drive.outcome, Autopilot::Outcome::Arrived) << where;
            EXPECT_LT(drive.distance, 0.5f) << where;
            EXPECT_LT(drive.seconds, 30.0f) << where;
            EXPECT_LT(drive.restSpeed, 0.05f) << where;
        }
}

TEST(Autopilot, AStartingHeadingOtherThanTheWorldsMakesNoDifference) {
    CarWorld world;
    world.carObject->transform()->SetPosition({30.0f, 0.05f, -20.0f});
    world.carObject->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 135.0f, 0.0f));
    world.Settle();
    // The bay is given relative to the car, 20 m away and 30 degrees to its left, then turned by
    // the car's own heading and added to where it settled. Position is read after settling so that
    // the distance is right.
    const Vector3 target =
        world.position() + engine::Quaternion::Euler(0.0f, 135.0f, 0.0f) * Ahead(20.0f, -30.0f);
    const Drive drive = DriveTo(world, target);
    EXPECT_EQ(drive.outcome, Autopilot::Outcome::Arrived);
    EXPECT_LT(drive.distance, 0.5f);
}

TEST(Autopilot, BacksOntoAPointCloseBehindAndGivesTheGearBack) {
    // Straight behind, behind to the right, and directly beside: (0, 0, -6), about (3, 0, -5.2)
    // and (6, 0, 0).
    for (float bearing : {180.0f, 150.0f, 90.0f}) {
        CarWorld world;
        world.car->semiAutomaticGear = true;
        world.Settle();
        const Drive drive = DriveTo(world, Ahead(6.0f, bearing));
        EXPECT_EQ(drive.outcome, Autopilot::Outcome::Arrived) << bearing;
        EXPECT_LT(drive.distance, 0.5f) << bearing;
        // Whatever gears the drive used, the car must end in the forward gear it had before, with
        // its input no longer held by the autopilot.
        EXPECT_EQ(world.car->direction, 1) << "the gear it started in";
        EXPECT_FALSE(world.car->externalInput);
    }
}

TEST(Autopilot, AWallInTheWayEndsTheDriveAsBlocked) {
    CarWorld world;
    // The wall stands at 10 m and the target 10 m beyond it, so the point cannot be reached in a
    // straight line.
    world.Wall(10.0f);
    world.Settle();
    const Drive drive = DriveTo(world, Ahead(20.0f, 0.0f));
    EXPECT_EQ(drive.outcome, Autopilot::Outcome::Blocked);
    // Half the default 30 second limit, so the drive must have ended because of the wall and not
    // because time ran out.
    EXPECT_LT(drive.seconds, 15.0f);
    EXPECT_LT(drive.rest.z, 10.0f);
    EXPECT_LT(drive.restSpeed, 0.05f);
}

TEST(Autopilot, ACarHeldBackWithoutACollisionEndsTheDriveAsStalled) {
    CarWorld world;
    world.Settle();
    // Set after settling, so the car is already at rest on its wheels when it is held. Nothing is
    // touched on the way, which separates this ending from Blocked.
    world.body->drag = 100.0f;  // as a won parking level holds its car
    const Drive drive = DriveTo(world, Ahead(20.0f, 0.0f));
    EXPECT_EQ(drive.outcome, Autopilot::Outcome::Stalled);
    EXPECT_STREQ(Autopilot::Describe(drive.outcome), "stalled: it barely moved however it was driven");
}

TEST(Autopilot, ACarThatTakesNoControlIsNotDriven) {
    // Taken from the player before the drive: nothing moves.
    CarWorld still;
    still.Settle();
    still.car->canControl = false;
    const Vector3 start = still.position();
    const Drive none = DriveTo(still, Ahead(20.0f, 0.0f));
    EXPECT_EQ(none.outcome, Autopilot::Outcome::NoControl);
    // A centimetre of leeway allows for the physics settling while still showing that the car was
    // not driven.
    EXPECT_LT(Vector3::Distance(none.rest, start), 0.01f);
    EXPECT_FALSE(still.car->externalInput);

    // Taken on the way: the car is let go at once and its own brakes stop it short of the point.
    CarWorld moving;
    moving.Settle();
    auto* autopilot = moving.carObject->AddComponent<Autopilot>();
    // Far enough away that the car is still under way after four seconds, when control is taken
    // from it.
    autopilot->Begin(Ahead(60.0f, 0.0f));
    moving.RunSeconds(4.0f);
    const float at = moving.position().z;
    // The car has to be moving here, or the stopping checks below would pass without showing
    // anything.
    ASSERT_GT(moving.velocity(), 2.0f);
    moving.car->canControl = false;
    for (int frame = 0; frame < 600 && !autopilot->finished(); ++frame) moving.Frame();
    EXPECT_EQ(autopilot->outcome(), Autopilot::Outcome::NoControl);
    EXPECT_FALSE(moving.car->externalInput);
    EXPECT_LT(moving.velocity(), 0.05f);
    EXPECT_LT(moving.position().z, at + 10.0f);
}

TEST(Autopilot, OutOfTimeItStopsWhereItIs) {
    CarWorld world;
    world.Settle();
    // 100 m cannot be covered in three seconds. The drive may report up to three seconds after the
    // limit, which leaves time to brake, and it must still be more than 50 m short.
    const Drive drive = DriveTo(world, Ahead(100.0f, 0.0f), 3.0f);
    EXPECT_EQ(drive.outcome, Autopilot::Outcome::TimedOut);
    EXPECT_GT(drive.seconds, 3.0f);
    EXPECT_LT(drive.seconds, 6.0f);
    EXPECT_GT(drive.distance, 50.0f);
    EXPECT_LT(drive.restSpeed, 0.05f);
}

TEST(Autopilot, TheSameDriveEndsInTheSamePlace) {
    Vector3 rests[2];
    for (Vector3& rest : rests) {
        CarWorld world;
        world.Settle();
        rest = DriveTo(world, Ahead(30.0f, 40.0f)).rest;
    }
    // Compared exactly, with no tolerance: the same steps must give the same floats. State carried
    // over from the first world would show up here as a difference.
    EXPECT_EQ(rests[0].x, rests[1].x);
    EXPECT_EQ(rests[0].z, rests[1].z);
}

TEST(Autopilot, ReportsWhereTheCarCameToRest) {
    CarWorld world;
    world.Settle();
    auto* autopilot = world.carObject->AddComponent<Autopilot>();
    autopilot->Begin({0.0f, 0.0f, 15.0f});
    while (!autopilot->finished()) world.Frame();
    const Vector3 p = world.position();
    char expected[160];
    // An arrival is reported without a reason in brackets, so the whole text has to match, down to
    // the two decimals.
    std::snprintf(expected, sizeof expected, "rest at (%.2f, %.2f, %.2f), %.2f m from target", p.x, p.y, p.z,
                  autopilot->DistanceToTarget());
    EXPECT_EQ(autopilot->Report(), expected);

    // The same component is used again. Begin must clear the finished state, or the loop below
    // would end at once and the report would still be that of the first drive.
    autopilot->maxSeconds = 0.5f;
    autopilot->Begin({0.0f, 0.0f, 80.0f});
    while (!autopilot->finished()) world.Frame();
    EXPECT_NE(autopilot->Report().find("(out of time)"), std::string::npos) << autopilot->Report();
}

TEST(Autopilot, WithoutACarOrWhenTheCarGoesItEndsAtOnce) {
    CarWorld world;
    auto* lone = world.Make<Autopilot>("NoCar");
    lone->Begin({0.0f, 0.0f, 10.0f});
    // Checked with no frame run, so Begin itself has to notice that its object has no car.
    EXPECT_EQ(lone->outcome(), Autopilot::Outcome::NoCar);

    world.Settle();
    auto* autopilot = world.carObject->AddComponent<Autopilot>();
    autopilot->Begin({0.0f, 0.0f, 30.0f});
    world.RunSeconds(1.0f);
    // Switching the object off stops its frames, so the drive has to end, and the car be released,
    // during this call. Both are checked before another frame runs.
    world.carObject->SetActive(false);
    EXPECT_EQ(autopilot->outcome(), Autopilot::Outcome::NoCar);
    EXPECT_FALSE(world.car->externalInput) << "the car is given back";
}

TEST(Autopilot, ScriptedPedalsGiveWayToTheAutopilot) {
    CarWorld world;
    world.Settle();
    // Full scripted input is set first, so arriving shows that the autopilot overrides it. It must
    // also be cleared, or the car would take it up again after the drive.
    world.car->SetScriptedInput(1.0f, 1.0f);
    const Drive drive = DriveTo(world, Ahead(15.0f, 0.0f));
    EXPECT_EQ(drive.outcome, Autopilot::Outcome::Arrived);
    EXPECT_FALSE(world.car->scripted());
}

}  // namespace
}  // namespace vehicle_test
