// The car on a flat floor: driving, reversing, turning, braking, resting, and the gearbox.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/WheelCollider.h"
#include "tests/vehicle/CarFixture.h"

namespace vehicle_test {
namespace {

using engine::Vector3;

// Holds the pedals and the wheel as code would, for `seconds`.
void Hold(CarWorld& world, float throttle, float brake, float steer, float seconds) {
    // Nothing here sets externalInput back, so a test that calls this keeps the car on code-fed
    // inputs for the rest of its run.
    world.car->externalInput = true;
    world.car->throttleInput = throttle;
    world.car->brakeInput = brake;
    world.car->steerInput = steer;
    world.RunSeconds(seconds);
}

TEST(CarController, DrivesForwardAlongItsHeadingWithRisingSpeed) {
    CarWorld world;
    world.carObject->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    world.Settle();
    const Vector3 start = world.position();
    // At a yaw of 30 degrees forward has x = 0.5 and z of about 0.87, so a car that drove along a
    // world axis instead of its own heading would fail the sideways check below.
    const Vector3 forward = world.carObject->transform()->forward();

    Hold(world, 1.0f, 0.0f, 0.0f, 1.0f);
    const float speedAfterOne = world.car->speed;
    // Goes on from the state the first call left, so the final speed is the one after three
    // seconds of full throttle, not two.
    Hold(world, 1.0f, 0.0f, 0.0f, 2.0f);

    EXPECT_GT(speedAfterOne, 10.0f);
    EXPECT_GT(world.car->speed, speedAfterOne + 10.0f);
    const Vector3 moved = world.position() - start;
    EXPECT_GT(Vector3::Dot(moved, forward), 10.0f);
    // With forward of length 1 the cross product's length is the distance off the line of travel:
    // 20 units moved half a degree off course gives about 0.17.
    EXPECT_LT(Vector3::Cross(moved, forward).magnitude(), 0.3f) << "drifted sideways";
    EXPECT_EQ(world.car->direction, 1);
}

TEST(CarController, ReversesInReverseGearAndOnANegativeScriptedPedal) {
    // The script's pedal is the on-screen one: with the automatic choice a negative pedal reverses; once the
    // gear toggle chose (semi-automatic), the pedal drives in the chosen gear and its negative end only
    // brakes.
    enum class Way { ReverseGear, ScriptedAutomatic, ScriptedInChosenReverse, ScriptedBrakeInChosenDrive };
    for (Way way : {Way::ReverseGear, Way::ScriptedAutomatic, Way::ScriptedInChosenReverse,
                    Way::ScriptedBrakeInChosenDrive}) {
        // A new world for each way, so no gear, speed or scripted pedal carries over from the one
        // before.
        CarWorld world;
        world.Settle();
        if (way == Way::ReverseGear) {
            world.car->semiAutomaticGear = true;
            world.car->ChangeGear(-1);
            // The pedal goes down while the gear change is still pending, so the three seconds
            // also cover the shifting delay.
            Hold(world, 1.0f, 0.0f, 0.0f, 3.0f);
        } else {
            world.car->semiAutomaticGear = way != Way::ScriptedAutomatic;
            if (way == Way::ScriptedInChosenReverse) {
                world.car->ChangeGear(-1);
                // Lets the change into reverse finish first, so the scripted pedal below meets a
                // gear that is already chosen.
                world.RunSeconds(1.0f);
            }
            // Full pedal in the chosen reverse gear, and the negative end for the two other
            // scripted ways: one of them must reverse on it, the other must stay put.
            world.car->SetScriptedInput(way == Way::ScriptedInChosenReverse ? 1.0f : -1.0f, 0.0f);
            world.RunSeconds(3.0f);
        }
        if (way == Way::ScriptedBrakeInChosenDrive) {
            EXPECT_EQ(world.car->direction, 1);
            // The car was at rest, so this checks that braking does not push it backwards; the 0.3
            // allows a little rocking.
            EXPECT_GT(world.car->ForwardSpeed(), -0.3f);
            continue;
        }
        EXPECT_EQ(world.car->direction, -1) << static_cast<int>(way);
        EXPECT_LT(world.car->ForwardSpeed(), -3.0f) << static_cast<int>(way);
        EXPECT_LT(world.position().z, -3.0f) << static_cast<int>(way);
        EXPECT_LE(world.car->speed, world.car->maxReverseSpeed + 1.0f) << static_cast<int>(way);
    }
}

TEST(CarController, ANegativeScriptedPedalBrakesAMovingCarBeforeItReverses) {
    CarWorld world;
    world.Settle();
    world.car->SetScriptedInput(1.0f, 0.0f);
    world.RunSeconds(2.0f);
    // Without real forward speed there would be nothing to brake, and the check for braking before
    // reversing would prove nothing.
    ASSERT_GT(world.car->ForwardSpeed(), 5.0f);
    world.car->SetScriptedInput(-1.0f, 0.0f);
    // Kept short so that a car doing more than 5 is still rolling forwards when it is looked at.
    // The four seconds further down cover the rest of the braking and the start of reversing.
    world.RunSeconds(0.3f);
    EXPECT_EQ(world.car->direction, 1) << "still rolling forwards: the pedal brakes";
    // The script set a pedal of -1, not a brake; the car itself turns it into brake input while it
    // rolls forwards.
    EXPECT_GT(world.car->brakeInput, 0.9f);
    world.RunSeconds(4.0f);
    EXPECT_EQ(world.car->direction, -1);
    EXPECT_LT(world.car->ForwardSpeed(), -1.0f);
}

TEST(CarController, TurnsTowardTheSteerSide) {
    for (float steer : {-1.0f, 1.0f}) {
        CarWorld world;
        world.Settle();
        const float startHeading = world.heading();
        Hold(world, 0.5f, 0.0f, steer, 2.5f);
        // A plain subtraction breaks where the heading wraps: from 0 to 320 HeadingChange gives
        // -40, a left turn. A turn beyond 180 degrees would flip the sign, which limits how long
        // and how hard this test may drive.
        const float turned = HeadingChange(startHeading, world.heading());
        // Multiplying by steer folds both sides into one bound: a left turn of -40 with steer -1
        // gives 40.
        EXPECT_GT(turned * steer, 20.0f) << steer;
        EXPECT_GT(world.position().x * steer, 0.5f) << steer;
        EXPECT_GT(world.position().z, 1.0f) << steer;
    }
}

TEST(CarController, SteeringLockNarrowsWithSpeed) {
    CarWorld world;
    EXPECT_FLOAT_EQ(world.car->CurrentSteerLimit(), world.car->steerAngle);
    // No frame runs in this test, so the speed written by hand is still there when the limit is
    // read. Twice the threshold speed must give exactly the narrow angle, so the limit stops
    // falling there.
    world.car->speed = world.car->highspeedsteerAngleAtspeed * 2.0f;
    EXPECT_FLOAT_EQ(world.car->CurrentSteerLimit(), world.car->highspeedsteerAngle);
}

TEST(CarController, StopsUnderTheBrakeAndThenRestsWithoutDrift) {
    CarWorld world;
    world.Settle();
    Hold(world, 1.0f, 0.0f, 0.0f, 2.0f);
    ASSERT_GT(world.car->speed, 25.0f);
    const float brakingFrom = world.position().z;
    Hold(world, 0.0f, 1.0f, 0.0f, 3.0f);
    EXPECT_LT(world.velocity(), 0.05f);
    // The car faces +z and is not steered, so the difference in z is the braking distance.
    EXPECT_LT(world.position().z - brakingFrom, 20.0f);

    // Pedals up: the rest brake holds it.
    Hold(world, 0.0f, 0.0f, 0.0f, 1.0f);
    // Taken one second after the pedals came up, so the change from the brake pedal to the rest
    // brake is not counted as drift.
    const Vector3 rest = world.position();
    float maxStep = 0.0f;
    Vector3 last = rest;
    for (int i = 0; i < 300; ++i) {
        world.Frame();
        // The largest single-frame step is kept as well as the total drift, since a car that
        // trembles around one spot ends near its start and would pass the drift check alone.
        maxStep = std::max(maxStep, (world.position() - last).magnitude());
        last = world.position();
    }
    EXPECT_LT(world.velocity(), 0.05f);
    EXPECT_LT((world.position() - rest).magnitude(), 0.01f);
    EXPECT_LT(maxStep, 0.001f) << "jitter";
}

TEST(CarController, ACoastingCarComesToRest) {
    CarWorld world;
    world.Settle();
    Hold(world, 1.0f, 0.0f, 0.0f, 1.0f);
    // No pedal and no brake, so the car has to lose its speed by itself, down to the same limit as
    // a braked car.
    Hold(world, 0.0f, 0.0f, 0.0f, 40.0f);
    EXPECT_LT(world.velocity(), 0.05f);
}

TEST(CarController, ForwardGearsShiftUpWithSpeedAndDownAgain) {
    CarWorld world;
    world.Settle();
    Hold(world, 1.0f, 0.0f, 0.0f, 8.0f);
    EXPECT_GE(world.car->currentGear, 2);
    EXPECT_LT(world.car->engineRPM, world.car->maxEngineRPM);
    Hold(world, 0.0f, 1.0f, 0.0f, 5.0f);
    // Gears count from 0, so braking to a stop must bring the box back to the lowest one.
    EXPECT_EQ(world.car->currentGear, 0);
}

TEST(CarController, TopSpeedHolds) {
    CarWorld world;
    world.car->maxSpeed = 30.0f;
    world.Settle();
    Hold(world, 1.0f, 0.0f, 0.0f, 8.0f);
    // The lower bound shows that the car got close to its limit of 30; without it a car too weak
    // to reach the limit would pass.
    EXPECT_GT(world.car->speed, 25.0f);
    EXPECT_LT(world.car->speed, 31.0f);
}

TEST(CarController, TheGearChangeRoutineTakesItsDelayAndTheLatestRequestWins) {
    CarWorld world;
    world.Settle();
    world.car->semiAutomaticGear = true;
    world.car->ChangeGear(-1);
    EXPECT_TRUE(world.car->changingGear);
    EXPECT_EQ(world.car->direction, 1) << "the change takes gearShiftingDelay";
    // The extra 0.05 s keeps the check from landing on the very step in which the change
    // completes.
    world.RunSeconds(world.car->gearShiftingDelay + 0.05f);
    EXPECT_FALSE(world.car->changingGear);
    EXPECT_EQ(world.car->direction, -1);

    world.car->ChangeGear(0);
    // No time passes between the two requests. If the first one won, the direction would end at 1.
    world.car->ChangeGear(-1);  // pressed twice quickly: the second wins
    world.RunSeconds(world.car->gearShiftingDelay + 0.05f);
    EXPECT_EQ(world.car->direction, -1);
    world.car->ChangeGear(1);
    world.RunSeconds(world.car->gearShiftingDelay + 0.05f);
    EXPECT_EQ(world.car->direction, 1);
    EXPECT_EQ(world.car->currentGear, 1);
    // A request past the end is cut to the last index: with five ratios, 99 would give gear 4.
    world.car->ChangeGear(99);
    world.RunSeconds(world.car->gearShiftingDelay + 0.05f);
    EXPECT_EQ(world.car->currentGear, static_cast<int>(world.car->gearRatios.size()) - 1);
}

TEST(CarController, NothingDrivesInNeutralOrWithTheEngineOff) {
    enum class Case { Neutral, EngineOff };
    for (Case c : {Case::Neutral, Case::EngineOff}) {
        CarWorld world;
        world.Settle();
        if (c == Case::Neutral)
            world.car->NGear = true;
        else
            world.car->KillEngine();
        Hold(world, 1.0f, 0.0f, 0.0f, 2.0f);
        EXPECT_LT(world.velocity(), 0.05f) << static_cast<int>(c);
    }
    CarWorld world;
    world.car->runEngineAtAwake = false;
    world.car->KillEngine();
    // The method is reached by its name as text, so renaming StartEngine without its registered
    // name fails here and not at compile time.
    world.car->CallByName("StartEngine");
    EXPECT_TRUE(world.car->engineRunning);
}

TEST(CarController, ACarTakenFromThePlayerIgnoresTheKeysAndTheScriptsPedalAndHolds) {
    for (const bool scripted : {false, true}) {
        CarWorld world;
        world.Settle();
        world.car->canControl = false;
        if (scripted)
            world.car->SetScriptedInput(1.0f, 0.0f);
        else
            engine::Input::SetAxis("Vertical", 1.0f);
        world.RunSeconds(2.0f);
        EXPECT_LT(world.velocity(), 0.05f) << scripted;
        EXPECT_FLOAT_EQ(world.car->handbrakeInput, 1.0f) << scripted;
        // The pedal or key is still held from before and is not set again; giving control back
        // must be enough to make the car drive.
        world.car->canControl = true;
        world.RunSeconds(1.0f);
        EXPECT_GT(world.car->ForwardSpeed(), 2.0f) << scripted;
    }
}

TEST(CarController, FindsItsWheelsByTheirPlace) {
    CarWorld world;
    // The builder assigns them; forget them and let the car find them again.
    world.car->frontLeftWheel = nullptr;
    world.car->rearRightWheel = nullptr;
    world.Frame();
    world.RunSeconds(0.1f);
    ASSERT_TRUE(world.car->frontLeftWheel);
    ASSERT_TRUE(world.car->rearRightWheel);
    // Names are compared so that swapped wheels show up. One front left and one rear right wheel
    // cover both the side and the axle.
    EXPECT_EQ(world.car->frontLeftWheel->gameObject()->name, "FrontLeft");
    EXPECT_EQ(world.car->rearRightWheel->gameObject()->name, "RearRight");
    EXPECT_NEAR(world.car->Wheelbase(), 2.8f, 1e-3f);
}

TEST(CarController, ALostWheelIsNoCrash) {
    CarWorld world;
    world.Settle();
    engine::Object::DestroyImmediate(world.car->rearLeftWheel->gameObject());
    Hold(world, 1.0f, 0.0f, 0.5f, 1.0f);
    // The field is not cleared here: it must read as empty once its object is destroyed, and the
    // search for wheels must not fill it with one of the other three.
    EXPECT_FALSE(world.car->rearLeftWheel);
}

}  // namespace
}  // namespace vehicle_test
