// The driving verbs as a play script uses them: bad arguments are bad input, drive-to parks on its target.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/DriveActions.h"
#include "app/PlayScript.h"
#include "app/RunTranscript.h"
#include "app/ScriptError.h"
#include "app/ScriptRunner.h"
#include "engine/Transcript.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "sdk/vehicle/CarBuilder.h"
#include "tests/support/TestWorld.h"

namespace {

using app::ExitCode;
using ::testing::HasSubstr;

// A flat floor, a car at the origin facing +z and a marker 20 m ahead and 6 m to the right.
void BuildDriveFixture(engine::Scene& scene) {
    // The box is 1 m thick and centred at -0.5, so its upper face lies at y = 0 and the other
    // heights can be read as heights above the ground.
    engine::GameObject& floor = scene.CreateObject("Floor");
    floor.transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>(engine::Vector3(400.0f, 1.0f, 400.0f));
    engine::GameObject& car = scene.CreateObject("Car");
    // Starts half a metre above the floor; the scripts that drive begin with "wait 1" so that the
    // car has settled first.
    car.transform()->SetPosition({0.0f, 0.5f, 0.0f});
    sdk::CarBuilder::Build(car);
    scene.CreateObject("Target").transform()->SetPosition({6.0f, 0.0f, 20.0f});
    // Lies to the left while Target lies to the right, so a car that heads straight for Target
    // does not come by here.
    scene.CreateObject("Waypoint").transform()->SetPosition({-8.0f, 0.0f, 12.0f});
    // A bay 24 m ahead whose open end faces west: it is entered along its heading, to the east.
    engine::GameObject& bay = scene.CreateObject("Bay");
    bay.tag = "Finish_Point";
    bay.transform()->SetPosition({0.0f, 1.0f, 24.0f});
    // A yaw of 90 degrees turns +z to +x, so the collider's 6 m length runs along the x axis, from
    // -3 to 3.
    bay.transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    // As a trigger the box marks the bay without blocking the car that drives into it.
    bay.AddComponent<engine::BoxCollider>(engine::Vector3(3.0f, 2.0f, 6.0f))->isTrigger = true;
}

// Loads the fixture scene afresh for each test and plays scripts in it. Tests of malformed lines
// call the parser directly, because Play lets a ScriptError from parsing escape; errors found
// while running come back as an exit code.
class DriveScript : public ::testing::Test {
protected:
    DriveScript() {
        // The build order is static and shared by the whole test program, so leftovers go first.
        // The scene must be in it before it can be loaded by name.
        engine::SceneManager::ClearBuild();
        engine::SceneManager::AddToBuild("Drive", BuildDriveFixture);
        app::RegisterDriveActions();
        engine::SceneManager::LoadSceneNow("Drive");
    }
    ~DriveScript() override { engine::SceneManager::ClearBuild(); }

    // Plays the script as the executable does; returns the exit code it ended with.
    ExitCode Play(const std::string& text, std::string& error) {
        app::ScriptRunner runner(app::PlayScript::Parse(text, "d.play"));
        // At most 3600 frames, so a drive that does not end cannot hang the test program.
        for (int guard = 0; guard < 60 * 60; ++guard) {
            runner.BeforeFrame();
            if (runner.failed()) {
                error = runner.error();
                return runner.exitCode();
            }
            world.Frame();
            // Asked after the frame, so the effects of the last command still get a frame before
            // the script counts as done.
            if (runner.finished()) break;
        }
        return ExitCode::Done;
    }

    testing_support::TestWorld world;
    app::RunTranscript transcript{true, true};
};

TEST_F(DriveScript, BadArgumentsAreBadInputWhenTheScriptLoads) {
    for (const char* line :
         {"drive 2 0 1", "drive 0.5 0", "drive 0.5 0 -1", "drive-to", "drive-to Target soon",
          "drive-to Target via", "drive-to Target 30 by Waypoint"}) {
        try {
            // Parsing alone must throw, before a runner exists; a check that waited for the
            // command to run would let the line through to the failure below.
            app::PlayScript::Parse(std::string(line) + "\n", "d.play");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const app::ScriptError& e) {
            EXPECT_EQ(e.code(), ExitCode::BadInput) << line;
            EXPECT_THAT(e.what(), HasSubstr("d.play:1:")) << line;
        }
    }
}

TEST_F(DriveScript, DriveToParksOnTheTargetAndReportsWhereItRests) {
    std::string error;
    EXPECT_EQ(Play("wait 1\ndrive-to Target 30\n", error), ExitCode::Done) << error;
    const engine::Vector3 car = engine::GameObject::Find("Car")->transform()->position();
    // Height is flattened to 0 on both sides, so the car's ride height does not count towards the
    // 1 m allowed.
    EXPECT_LT(engine::Vector3::Distance({car.x, 0.0f, car.z}, {6.0f, 0.0f, 20.0f}), 1.0f);
    EXPECT_TRUE(engine::Transcript::Contains("log", "drive-to Target: rest at", true));
}

TEST_F(DriveScript, DriveToEntersABayAlongItsHeadingThroughItsOpenEnd) {
    std::string error;
    EXPECT_EQ(Play("wait 1\ndrive-to Bay 60\n", error), ExitCode::Done) << error;
    const engine::Transform* car = engine::GameObject::Find("Car")->transform();
    const engine::Vector3 at = car->position();
    EXPECT_LT(engine::Vector3::Distance({at.x, 0.0f, at.z}, {0.0f, 0.0f, 24.0f}), 0.5f);
    // The absolute value accepts nose-in and tail-in parking alike. 0.97 is the cosine of about 14
    // degrees, while a car still facing +z as at the start would give 0.
    EXPECT_GT(std::fabs(engine::Vector3::Dot(car->forward(), {1.0f, 0.0f, 0.0f})), 0.97f)
        << "lined up with the bay, not with the way from the start";
}

TEST_F(DriveScript, DriveToPassesItsWaypointsInOrderFirst) {
    std::string error;
    EXPECT_EQ(Play("wait 1\ndrive-to Target 60 via Waypoint\n", error), ExitCode::Done) << error;
    // One log line names the waypoint and then the rest, which ties passing it to the same drive
    // and puts it before the parking.
    EXPECT_TRUE(engine::Transcript::Contains("log", "drive-to Target: passed Waypoint, rest at", true));
    const engine::Vector3 car = engine::GameObject::Find("Car")->transform()->position();
    EXPECT_LT(engine::Vector3::Distance({car.x, 0.0f, car.z}, {6.0f, 0.0f, 20.0f}), 1.0f);
    // Continues in the same scene with the parked car. The line is well formed and passes the
    // parser, so the unknown waypoint is found when the command runs.
    EXPECT_EQ(Play("drive-to Target via Waypoint Nowhere\n", error), ExitCode::BadInput);
    EXPECT_THAT(error, HasSubstr("Nowhere"));
}

TEST_F(DriveScript, AnUnknownTargetIsBadInput) {
    std::string error;
    // Whether an object exists depends on the loaded scene, so unlike a malformed argument this
    // surfaces through the runner and not as an exception from Parse.
    EXPECT_EQ(Play("drive-to Nowhere\n", error), ExitCode::BadInput);
    EXPECT_THAT(error, HasSubstr("Nowhere"));
}

}  // namespace
