// Bodies under gravity and forces, and the two-way link between bodies and transforms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/ConstantForce.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Runs bodies through physics steps and checks where they end up and how fast they move. Time
// passes in two ways: Steps runs an exact number of 0.02 s steps directly, while RunSeconds goes
// through the frame loop and suits scenes that have to settle. Transforms, fields and forces set
// by a test are taken in by the simulation, and each step writes the body's new pose back to the
// transform that the checks read. Boxes from MakeBox float unless its last argument is true. A
// unit box at rest on the floor has its centre at y = 0.5.
TEST(Rigidbody, FallsToRestOnTheFloorThroughTheFrameLoop) {
    TestWorld world;
    MakeFloor(world);
    auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 3, 0}, false, Vector3::one(), true);
    auto* body = box.GetComponent<Rigidbody>();
    // Half a second of fall covers about 1.2 m and reaches about 4.9 m/s. The floor is 2.5 m below
    // the box, so it is still in the air.
    world.RunSeconds(0.5f);
    EXPECT_LT(box.transform()->position().y, 2.0f);  // falling: the transform follows the body
    EXPECT_LT(body->velocity().y, -3.0f);
    world.RunSeconds(4.0f);
    EXPECT_NEAR(box.transform()->position().y, 0.5f, 0.01f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.01f);
    EXPECT_TRUE(body->IsSleeping());
    // A level box landing on a level floor must not pick up any tilt.
    EXPECT_EQ(box.transform()->rotation(), Quaternion::identity());
}

TEST(Rigidbody, ATransformMovedByCodeMovesItsBodyAndKeepsTheVelocity) {
    TestWorld world;
    MakeFloor(world);
    auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 0.5f, 0}, false, Vector3::one(), true);
    auto* body = box.GetComponent<Rigidbody>();
    world.RunSeconds(3.0f);  // asleep on the floor
    // Moving the transform has to wake the sleeping body, or it would hang at the new place.
    box.transform()->SetPosition({4, 5, 0});
    body->SetVelocity({1, 0, 0});
    Steps(1);
    // The step starts from the new position and keeps the velocity set after the move: 4 + 1 *
    // 0.02 = 4.02.
    EXPECT_NEAR(box.transform()->position().x, 4.02f, 1e-3f);
    EXPECT_LT(box.transform()->position().y, 5.0f);
    EXPECT_FALSE(body->IsSleeping());
    world.RunSeconds(3.0f);
    EXPECT_NEAR(box.transform()->position().y, 0.5f, 0.01f);

    // A parent moved by code carries its child body along.
    auto& holder = world.Create("Holder");
    auto& held = MakeBox(world, "Held", Kind::Dynamic, {10, 2, 0});
    // The holder is still at the origin, so Held stays at (10, 2, 0) here and moves only with the
    // holder's move.
    held.transform()->SetParent(holder.transform());
    holder.transform()->SetPosition({0, 0, 5});
    Steps(1);
    EXPECT_NEAR(held.transform()->position().z, 5.0f, 1e-3f);
    RaycastHit hit;
    // The collider must have followed as well: its near face is at 5 - 0.5 = 4.5.
    ASSERT_TRUE(Physics::Raycast({10, 2, 0}, Vector3::forward(), &hit));
    EXPECT_EQ(hit.collider()->GetName(), "Held");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST(Rigidbody, ForceModes) {
    // Force and Acceleration act over the step, so they are multiplied by 0.02; Force and Impulse
    // are divided by the mass. The four speeds are 0.1, 0.2, 5 and 10.
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step of 0.02 s on a 2 kg body pushed with 10 units
    };
    for (const Case c :
         {Case{ForceMode::Force, 10.0f / 2.0f * 0.02f}, Case{ForceMode::Acceleration, 10.0f * 0.02f},
          Case{ForceMode::Impulse, 10.0f / 2.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        TestWorld world;
        auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 0, 0});
        auto* body = box.GetComponent<Rigidbody>();
        body->mass = 2.0f;
        // The mass is a plain field that a step takes over, so one is run before the push. The
        // pushed body then has 2 kg.
        Steps(1);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        // AddForce acts through the centre of mass, so it must not cause any spin.
        EXPECT_NEAR(body->angularVelocity().magnitude(), 0.0f, 1e-5f);
    }
}

TEST(Rigidbody, ForcesOffTheCentreTurnTheBodyAndRelativeForcesFollowIt) {
    TestWorld world;
    auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 0, 0});
    auto* body = box.GetComponent<Rigidbody>();
    body->angularDrag = 0.0f;
    // Brings the body and its angular drag into the simulation. No step follows the impulse below,
    // so the velocities have to change as soon as it is added.
    Steps(1);
    body->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
    // A push along z at +x turns the box about -y (left-handed: r x F = (1,0,0) x (0,0,1) = (0,-1,0)).
    EXPECT_LT(body->angularVelocity().y, -1.0f);
    // The spin adds to the body's own 1 m/s at this point. A 1 kg unit cube has a moment of
    // inertia of 1/6, so the impulse gives about 6 rad/s and the point moves at about 7 m/s.
    EXPECT_GT(Vector3::Dot(body->GetPointVelocity({1, 0, 0}), Vector3::forward()), 1.0f);

    TestWorld second;
    auto& turned = MakeBox(second, "Turned", Kind::Dynamic, {0, 0, 0});
    turned.transform()->SetEulerAngles({0, 90, 0});
    auto* b = turned.GetComponent<Rigidbody>();
    // No step has run since the transform was turned, so the force must already use the new
    // rotation.
    b->AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);  // its forward is world +x
    EXPECT_NEAR(b->velocity().x, 3.0f, 1e-4f);
    // VelocityChange leaves out the moment of inertia: 2 in means 2 rad/s out.
    b->AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(b->angularVelocity().y, 2.0f, 1e-4f);
}

TEST(Rigidbody, ConstraintsDragAndGravitySettings) {
    TestWorld world;
    auto& frozen = MakeBox(world, "Frozen", Kind::Dynamic, {0, 5, 0}, false, Vector3::one(), true);
    frozen.GetComponent<Rigidbody>()->constraints =
        RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    auto& dragged = MakeBox(world, "Dragged", Kind::Dynamic, {10, 5, 0}, false, Vector3::one(), true);
    // 100 * 0.02 is 2, more than the whole speed, so damping must stop at zero and not turn the
    // motion round. The box then sinks 0.0039 m a step, about 0.196 m in 50 steps.
    dragged.GetComponent<Rigidbody>()->drag = 100.0f;
    auto& floating = MakeBox(world, "Floating", Kind::Dynamic, {20, 5, 0}, false, Vector3::one(), false);
    auto& held = MakeBox(world, "Held", Kind::Dynamic, {30, 5, 0}, false, Vector3::one(), true);
    auto* cf = held.AddComponent<ConstantForce>();
    cf->force = {0, 9.81f, 0};  // the 1 kg body's weight
    // One second, in which a free body would fall about 5 m. The boxes that should hold their
    // height are therefore clearly told apart from falling ones.
    Steps(50);
    EXPECT_NEAR(frozen.transform()->position().y, 5.0f, 1e-4f);
    // A drag of 100 at 50 steps a second takes every step's speed away at once: gravity adds only one
    // step's worth at a time.
    EXPECT_NEAR(dragged.transform()->position().y, 5.0f - 50 * 9.81f * 0.02f * 0.02f, 1e-3f);
    EXPECT_NEAR(floating.transform()->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(held.transform()->position().y, 5.0f, 1e-3f);
    frozen.GetComponent<Rigidbody>()->SetVelocity({0, 3, 5});  // the frozen axis stays still
    Steps(1);
    // Only the z part of the velocity counts: 5 * 0.02 = 0.1. The 3 along y is dropped by the
    // constraint.
    EXPECT_NEAR(frozen.transform()->position().z, 0.1f, 1e-3f);
    EXPECT_NEAR(frozen.transform()->position().y, 5.0f, 1e-4f);

    cf->SetEnabled(false);
    // With its force off, Held feels gravity alone, now along -z. It had no speed along y, so its
    // height stays while it drifts about 0.2 m in 10 steps.
    Physics::gravity = {0, 0, -9.81f};
    Steps(10);
    EXPECT_NEAR(held.transform()->position().y, 5.0f, 1e-3f);
    EXPECT_LT(held.transform()->position().z, -0.1f);
    EXPECT_NEAR(floating.transform()->position().z, 0.0f, 1e-4f);
}

TEST(Rigidbody, KinematicBodiesFollowMovePositionAndPushWithItsSpeed) {
    TestWorld world;
    MakeFloor(world);
    auto& pusher = MakeBox(world, "Pusher", Kind::Kinematic, {-2, 0.5f, 0});
    // The gap between the facing sides is 1 m, which the pusher closes in 20 of its 60 steps.
    auto& crate = MakeBox(world, "Crate", Kind::Dynamic, {0, 0.5f, 0}, false, Vector3::one(), true);
    auto* body = pusher.GetComponent<Rigidbody>();
    std::vector<std::string> log;
    Listen(crate, log);
    for (int i = 0; i < 60; ++i) {
        // Each target builds on the position reached so far, so position() must be current after
        // every step. 0.05 m in 0.02 s makes the 2.5 m/s.
        body->MovePosition(body->position() + Vector3(0.05f, 0, 0));  // 2.5 m/s
        Steps(1);
    }
    EXPECT_NEAR(pusher.transform()->position().x, 1.0f, 1e-3f);
    // The pusher's front ends at 1.5, so the crate's centre has to be at about 2 or beyond.
    EXPECT_GT(crate.transform()->position().x, 1.9f);  // pushed ahead of the pusher
    // The contact must be reported as one lasting touch, not begun anew at later steps. Lines
    // about the floor have another text and are not counted.
    EXPECT_EQ(Count(log, "Crate>CollisionEnter:Pusher"), 1);
    EXPECT_NEAR(body->velocity().x, 2.5f, 0.01f);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);  // no move, no speed
}

TEST(Rigidbody, TurningKinematicOffLetsTheBodyFall) {
    TestWorld world;
    MakeFloor(world);
    // Gravity is switched on from the start, but a kinematic body ignores it. Clearing isKinematic
    // is then enough to make it fall.
    auto& car = MakeBox(world, "Car", Kind::Kinematic, {0, 3, 0}, false, Vector3::one(), true);
    Steps(20);
    EXPECT_NEAR(car.transform()->position().y, 3.0f, 1e-5f);
    car.GetComponent<Rigidbody>()->isKinematic = false;
    world.RunSeconds(3.0f);
    EXPECT_NEAR(car.transform()->position().y, 0.5f, 0.01f);
    car.GetComponent<Rigidbody>()->isKinematic = true;
    // Kinematic again, the body must stay where code puts it, with no fall carried over from
    // before.
    car.transform()->SetPosition({0, 4, 0});
    Steps(5);
    EXPECT_NEAR(car.transform()->position().y, 4.0f, 1e-5f);
}

TEST(Rigidbody, ChildCollidersFormOneBodyAroundTheirCentreOfMass) {
    TestWorld world;
    MakeFloor(world);
    auto& dumbbell = world.Create("Dumbbell");
    dumbbell.transform()->SetPosition({0, 2, 0});
    auto* body = dumbbell.AddComponent<Rigidbody>();
    // The object with the body has no collider itself; its shape is made of the two children.
    // Equal spheres at x = -1 and 1 put the centre of mass midway, at (0, 0.5, 0).
    for (float x : {-1.0f, 1.0f}) {
        auto& end = world.Create(x < 0 ? "Left" : "Right", &dumbbell);
        end.transform()->SetLocalPosition({x, 0.5f, 0});
        end.AddComponent<SphereCollider>(0.5f);
    }
    Steps(1);
    EXPECT_EQ(body->centerOfMass(), Vector3(0, 0.5f, 0));
    // 2 + 0.5, less the 0.004 m fallen in one step, which the tolerance covers.
    EXPECT_NEAR(body->worldCenterOfMass().y, 2.5f, 0.01f);
    world.RunSeconds(3.0f);
    // Both spheres rest on the floor, and the children kept their places below the body's object.
    EXPECT_NEAR(dumbbell.transform()->position().y, 0.0f, 0.01f);
    EXPECT_NEAR(dumbbell.transform()->Find("Left")->position().x, -1.0f, 0.01f);
    EXPECT_EQ(dumbbell.transform()->Find("Left")->localPosition(), Vector3(-1, 0.5f, 0));

    // A centre set by hand replaces the computed one and lasts through steps until
    // ResetCenterOfMass brings the computed one back.
    body->SetCenterOfMass({1, 0.5f, 0});
    Steps(1);
    EXPECT_EQ(body->centerOfMass(), Vector3(1, 0.5f, 0));
    body->ResetCenterOfMass();
    Steps(1);
    EXPECT_EQ(body->centerOfMass(), Vector3(0, 0.5f, 0));
}

TEST(Rigidbody, AddingAndRemovingABodyMovesItsCollidersBetweenStaticAndSimulated) {
    TestWorld world;
    MakeFloor(world);
    auto& crate = MakeBox(world, "Crate", Kind::Static, {0, 2, 0});
    Steps(10);
    EXPECT_NEAR(crate.transform()->position().y, 2.0f, 1e-5f);
    // Added directly and not by MakeBox, so useGravity keeps its default, which lets the crate
    // fall.
    auto* body = crate.AddComponent<Rigidbody>();
    world.RunSeconds(2.0f);
    EXPECT_NEAR(crate.transform()->position().y, 0.5f, 0.01f);
    // Only the body goes. The collider stays and must become static again, or the crate would fall
    // from its new height.
    Object::DestroyImmediate(body);
    crate.transform()->SetPosition({0, 3, 0});
    Steps(10);
    EXPECT_NEAR(crate.transform()->position().y, 3.0f, 1e-5f);  // static again

    // Sleep and wake up by hand.
    auto* again = crate.AddComponent<Rigidbody>();
    Steps(1);
    // Asleep, the crate keeps the one step's fall of 0.0039 m through the next five steps.
    again->Sleep();
    EXPECT_TRUE(again->IsSleeping());
    Steps(5);
    EXPECT_NEAR(crate.transform()->position().y, 3.0f - 0.02f * 0.02f * 9.81f, 1e-3f);
    again->WakeUp();
    Steps(5);
    // Even from rest, five steps fall 0.0039 * (1 + 2 + 3 + 4 + 5) = 0.059 m, to about 2.94.
    EXPECT_LT(crate.transform()->position().y, 2.95f);
}

TEST(Rigidbody, ScaleAppliesToTheShapesItSimulates) {
    TestWorld world;
    MakeFloor(world);
    auto& big = MakeBox(world, "Big", Kind::Dynamic, {0, 3, 0}, false, Vector3::one(), true);
    big.transform()->SetLocalScale({2, 2, 2});
    auto& holder = world.Create("Holder");
    holder.transform()->SetLocalScale({1, 3, 1});
    auto& tall = MakeBox(world, "Tall", Kind::Dynamic, {5, 4, 0}, false, Vector3::one(), true);
    // Passing false keeps the local values, so the parent's scale of 3 applies; it also stretches
    // the local height of 4 to 12. That is why the position is set again on the next line.
    tall.transform()->SetParent(holder.transform(), false);  // takes on the parent's scale
    tall.transform()->SetPosition({5, 4, 0});
    world.RunSeconds(3.0f);
    // Half of the scaled height: 2 / 2 = 1 here, and 3 / 2 = 1.5 for Tall.
    EXPECT_NEAR(big.transform()->position().y, 1.0f, 0.01f);
    EXPECT_NEAR(tall.transform()->position().y, 1.5f, 0.01f);  // the parent's scale counts too
}

TEST(Rigidbody, WithoutDetectCollisionsABodyTouchesNothing) {
    TestWorld world;
    std::vector<std::string> log;
    MakeFloor(world);
    // The ghost falls through this trigger and then the floor, so the empty log covers trigger and
    // collision callbacks alike.
    MakeBox(world, "Zone", Kind::Static, {0, 1, 0}, true, {3, 1, 3});
    auto& ghost = MakeBox(world, "Ghost", Kind::Dynamic, {0, 2, 0}, false, Vector3::one(), true);
    ghost.GetComponent<Rigidbody>()->detectCollisions = false;
    Listen(ghost, log);
    world.RunSeconds(1.5f);
    EXPECT_LT(ghost.transform()->position().y, -2.0f);
    EXPECT_TRUE(log.empty());
}

// Nothing in a run may depend on the clock or on where objects happen to sit in memory.
TEST(Rigidbody, TheSameSceneRunsTheSameEveryTime) {
    // Builds the scene, runs it and returns seven floats per box, position then rotation. The
    // world is local, so the first one is gone before the second run starts.
    auto run = [] {
        TestWorld world;
        MakeFloor(world);
        std::vector<GameObject*> boxes;
        // The shifted, turned boxes tumble into one another, so a small difference in the order of
        // contacts would grow into different end positions.
        for (int i = 0; i < 12; ++i) {
            auto& box =
                MakeBox(world, "Box" + std::to_string(i), Kind::Dynamic,
                        {(i % 3) * 0.7f, 1.0f + i * 1.1f, (i % 2) * 0.4f}, false, Vector3::one(), true);
            box.transform()->SetEulerAngles({i * 13.0f, i * 29.0f, 0});
            boxes.push_back(&box);
        }
        world.RunSeconds(3.0f);
        std::vector<float> state;
        for (GameObject* box : boxes) {
            const Vector3 p = box->transform()->position();
            const Quaternion q = box->transform()->rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return state;
    };
    const std::vector<float> first = run();
    // Some garbage in between, so that the second run's objects land elsewhere in memory.
    std::vector<std::unique_ptr<char[]>> clutter;
    // The blocks stay allocated during the second run, since clutter outlives it.
    for (int i = 0; i < 100; ++i) clutter.emplace_back(new char[static_cast<std::size_t>(64 + i * 8)]);
    // The floats are compared with no tolerance: the runs must agree exactly.
    EXPECT_EQ(first, run());
}

TEST(Rigidbody, AHiddenBodyKeepsItsVelocityForItsReturn) {
    TestWorld world;
    auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 0, 0});
    auto* body = box.GetComponent<Rigidbody>();
    body->SetVelocity({0, 0, 2});
    box.SetActive(false);
    EXPECT_EQ(body->velocity(), Vector3(0, 0, 2));
    // Steps taken while the object is inactive must not move it or use up its velocity.
    Steps(10);
    EXPECT_EQ(box.transform()->position(), Vector3::zero());
    box.SetActive(true);
    Steps(10);
    // Only the ten steps after the return count: 10 * 0.02 * 2 = 0.4.
    EXPECT_NEAR(box.transform()->position().z, 0.4f, 1e-3f);
}

}  // namespace

namespace {

// Settings are mirrored into the simulation only after one of them changes: whichever is assigned while
// everything else stands still takes effect at the next step. A box falls towards a floor 1.5 m below; after
// steps in which nothing changed, one setting is assigned and the fall goes on for 1.2 s.
TEST(Rigidbody, ASettingAssignedWhileNothingElseChangesTakesEffectAtTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(GameObject& box, GameObject& floor)> change;
        bool landsOnTheFloor;
        // A further check for cases where the height alone says too little. It may be null, so it
        // is tested before it is called.
        std::function<bool(const GameObject& box)> extra;
    };
    auto speed = [](const GameObject& box) { return box.GetComponent<Rigidbody>()->velocity().magnitude(); };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject&, GameObject&) {}, true, nullptr},
        {"the box turns kinematic",
         [](GameObject& box, GameObject&) { box.GetComponent<Rigidbody>()->isKinematic = true; }, false,
         [](const GameObject& box) { return box.transform()->position().y > 1.5f; }},
        {"the box stops detecting collisions",
         [](GameObject& box, GameObject&) { box.GetComponent<Rigidbody>()->detectCollisions = false; }, false,
         nullptr},
        {"the floor turns trigger",
         [](GameObject&, GameObject& floor) { floor.GetComponent<BoxCollider>()->isTrigger = true; }, false,
         nullptr},
        {"the floor moves to an ignored layer", [](GameObject&, GameObject& floor) { floor.layer = 9; },
         false, nullptr},
        {"the floor's box moves away from under the box",
         [](GameObject&, GameObject& floor) {
             // The floor reaches 50 m to each side, so a shift of 200 takes all of it away from
             // the box.
             floor.GetComponent<BoxCollider>()->center = Vector3(200, 0, 0);
         },
         false, nullptr},
        {"the box stops feeling gravity",
         [](GameObject& box, GameObject&) { box.GetComponent<Rigidbody>()->useGravity = false; }, false,
         nullptr},
        {"the box gets a strong drag",
         [](GameObject& box, GameObject&) { box.GetComponent<Rigidbody>()->drag = 40.0f; }, false,
         [&](const GameObject& box) { return speed(box) < 0.5f; }},
        {"the box is frozen in place",
         [](GameObject& box, GameObject&) {
             box.GetComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezePosition;
         },
         false, nullptr},
    };
    for (const Case& c : cases) {
        TestWorld world;
        // Only the box is on layer 8 at first. The floor meets this rule just in the case that
        // puts it on layer 9; in the others the two still collide.
        Physics::IgnoreLayerCollision(8, 9);
        auto& floor = MakeFloor(world);
        auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 2.0f, 0}, false, Vector3::one(), true);
        box.layer = 8;
        // The first step takes in the new scene and the rest run with no setting changed. The box
        // falls only about 0.06 m, so every change comes in mid-air.
        Steps(5);
        c.change(box, floor);
        // Landing takes about 0.55 s, so 1.2 s is enough for the box to come to rest if nothing
        // stops it.
        Steps(60);
        const float y = box.transform()->position().y;
        if (c.landsOnTheFloor) {
            EXPECT_NEAR(y, 0.5f, 0.05f) << c.what;
        } else {
            // Not landing can mean hanging above the floor or falling through it, so only the band
            // around the resting height of 0.5 is ruled out. Without gravity, for example, the box
            // drifts on at 0.49 m/s to about 1.35.
            EXPECT_TRUE(y > 0.6f || y < 0.0f) << c.what << ": " << y;
        }
        if (c.extra) {
            EXPECT_TRUE(c.extra(box)) << c.what;
        }
        // The ignored pair is not tied to the objects of this case, so it is switched back before
        // the next one.
        Physics::IgnoreLayerCollision(8, 9, false);
    }
}

// A centre of mass set while nothing else changes, and a kinematic body's MovePosition, are picked up too.
TEST(Rigidbody, ACentreOfMassOrAMoveSetWhileNothingElseChangesIsPickedUp) {
    TestWorld world;
    auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 0, 0});
    auto& mover = MakeBox(world, "Mover", Kind::Kinematic, {5, 0, 0});
    // Steps with nothing left to take in, so that the centre of mass below is the only change the
    // next step can notice.
    Steps(3);
    box.GetComponent<Rigidbody>()->SetCenterOfMass({0, -0.25f, 0});
    Steps(1);
    EXPECT_EQ(box.GetComponent<Rigidbody>()->centerOfMass(), Vector3(0, -0.25f, 0));
    Steps(3);
    // This changes neither a field nor the transform, yet the next step must carry the body the
    // full 2 m at once.
    mover.GetComponent<Rigidbody>()->MovePosition({5, 2, 0});
    Steps(1);
    EXPECT_NEAR(mover.transform()->position().y, 2.0f, 1e-5f);
}

}  // namespace
