// Which pairs report trigger and collision callbacks, in which phases, and what callbacks may do meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Gives the label used in failure messages; a kind that is neither Static nor Kinematic reads as
// dynamic.
const char* KindName(Kind k) {
    return k == Kind::Static ? "static" : k == Kind::Kinematic ? "kinematic" : "dynamic";
}

// Runs each pair in a fresh world for one step and counts what both sides hear. Neither side may
// hear more than the other's enter: a single extra entry of another sort breaks the check on the
// log's size.
TEST(ContactRules, PairsReportByTheKindsOfTheirBodies) {
    struct Case {
        Kind a;
        bool triggerA;
        Kind b;
        bool triggerB;
        bool triggers;    // trigger callbacks expected
        bool collisions;  // collision callbacks expected
    };
    // The table follows two rules. Two solid colliders report a collision if at least one body is
    // dynamic. If either collider is a trigger, the pair reports trigger callbacks instead,
    // provided at least one side is not static. So a kinematic car against a static wall is
    // silent, but against a static trigger it is heard.
    const Case cases[] = {
        {Kind::Static, false, Kind::Static, false, false, false},
        {Kind::Static, false, Kind::Kinematic, false, false, false},
        {Kind::Kinematic, false, Kind::Kinematic, false, false, false},
        {Kind::Static, false, Kind::Dynamic, false, false, true},
        {Kind::Kinematic, false, Kind::Dynamic, false, false, true},
        {Kind::Dynamic, false, Kind::Dynamic, false, false, true},
        {Kind::Static, true, Kind::Static, false, false, false},
        {Kind::Static, true, Kind::Static, true, false, false},
        {Kind::Static, true, Kind::Kinematic, false, true, false},
        {Kind::Static, true, Kind::Dynamic, false, true, false},
        {Kind::Kinematic, true, Kind::Static, false, true, false},
        {Kind::Kinematic, true, Kind::Kinematic, true, true, false},
        {Kind::Dynamic, true, Kind::Static, false, true, false},
        {Kind::Dynamic, true, Kind::Dynamic, true, true, false},
    };
    for (const Case& c : cases) {
        TestWorld world;
        std::vector<std::string> log;
        auto& a = MakeBox(world, "A", c.a, {0, 0, 0}, c.triggerA);
        auto& b = MakeBox(world, "B", c.b, {0.6f, 0, 0}, c.triggerB);
        Listen(a, log);
        Listen(b, log);
        // One step is the limit here: a second one would add stays and spoil the exact count of
        // two entries.
        Steps(1);
        const std::string what = std::string(KindName(c.a)) + (c.triggerA ? " trigger" : "") + " / " +
                                 KindName(c.b) + (c.triggerB ? " trigger" : "");
        EXPECT_EQ(Count(log, "A>TriggerEnter:B") + Count(log, "B>TriggerEnter:A"), c.triggers ? 2 : 0)
            << what;
        EXPECT_EQ(Count(log, "A>CollisionEnter:B") + Count(log, "B>CollisionEnter:A"), c.collisions ? 2 : 0)
            << what;
        EXPECT_EQ(log.size(), std::size_t(c.triggers || c.collisions ? 2 : 0)) << what;
    }
}

// Follows one pair through its whole life: apart, overlapping, apart again. The car is moved
// through its transform alone, so each step has to pick up the new position by itself.
TEST(ContactRules, TriggerEntersOnceStaysEveryStepAndExitsOnSeparation) {
    TestWorld world;
    std::vector<std::string> log;
    auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0, 0}, true, {4, 4, 4});
    auto& car = MakeBox(world, "Car", Kind::Kinematic, {10, 0, 0});
    Listen(zone, log);
    Listen(car, log);
    Steps(2);
    EXPECT_TRUE(log.empty());

    car.transform()->SetPosition({1, 0, 0});
    // Of the five steps the first sends the enter and the other four send stays; a step never
    // sends both for the same pair.
    Steps(5);
    EXPECT_EQ(Count(log, "Zone>TriggerEnter:Car"), 1);
    EXPECT_EQ(Count(log, "Car>TriggerEnter:Zone"), 1);
    EXPECT_EQ(Count(log, "Zone>TriggerStay:Car"), 4);
    EXPECT_EQ(Count(log, "Car>TriggerStay:Zone"), 4);

    log.clear();
    car.transform()->SetPosition({10, 0, 0});
    // The exit comes once, in the first of the three steps, and the others are silent. The zone
    // was created first and is told first.
    Steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Zone>TriggerExit:Car", "Car>TriggerExit:Zone"}));
}

TEST(ContactRules, CollisionEntersStaysAndExitsWithTheOtherSide) {
    TestWorld world;
    std::vector<std::string> log;
    MakeFloor(world);
    // The centre at 0.5 puts the underside of the unit box exactly on the floor's top at 0, so
    // contact exists from the first step without a fall.
    auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 0.5f, 0}, false, Vector3::one(), true);
    Listen(box, log);
    Steps(3);
    EXPECT_EQ(Count(log, "Box>CollisionEnter:Floor"), 1);
    EXPECT_EQ(Count(log, "Box>CollisionStay:Floor"), 2);

    log.clear();
    box.transform()->SetPosition({0, 5, 0});
    Steps(2);
    // Only the box has a listener, so the whole log is its own single exit, which names the floor
    // as the other side.
    EXPECT_EQ(log, std::vector<std::string>{"Box>CollisionExit:Floor"});
}

// Hiding, disabling or destroying one side ends the pair silently; showing it again starts a new one.
TEST(ContactRules, RemovingASideSendsNoExit) {
    // Four ways to take the car out of the pair; the first two can be undone, which the end of the
    // loop relies on.
    enum class How { Hide, DisableCollider, DestroyImmediate, DestroyAtFrameEnd };
    for (How how : {How::Hide, How::DisableCollider, How::DestroyImmediate, How::DestroyAtFrameEnd}) {
        TestWorld world;
        std::vector<std::string> log;
        auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0, 0}, true, {4, 4, 4});
        auto& car = MakeBox(world, "Car", Kind::Kinematic, {1, 0, 0});
        Listen(zone, log);
        Listen(car, log);
        Steps(2);
        // Drops the enter and the stay of the first two steps, so that what remains comes from the
        // removal.
        log.clear();
        switch (how) {
            case How::Hide:
                car.SetActive(false);
                break;
            case How::DisableCollider:
                car.GetComponent<BoxCollider>()->SetEnabled(false);
                break;
            case How::DestroyImmediate:
                Object::DestroyImmediate(&car);
                break;
            case How::DestroyAtFrameEnd:
                Object::Destroy(&car);
                // Destroy takes effect only at the end of the frame, so a frame has to pass before
                // the car is really gone.
                world.Frame();
                log.clear();  // the frame's own steps ran while the car was still there
                break;
        }
        Steps(3);
        EXPECT_TRUE(log.empty()) << static_cast<int>(how) << ": " << (log.empty() ? "" : log.front());
        // Destroyed cars cannot be brought back, so only the hidden and the disabled ones are
        // tried again.
        if (how == How::Hide || how == How::DisableCollider) {
            if (how == How::Hide)
                car.SetActive(true);
            else
                car.GetComponent<BoxCollider>()->SetEnabled(true);
            Steps(1);
            // The old pair was forgotten, not paused: coming back in the same place gives a new
            // enter.
            EXPECT_EQ(Count(log, "Zone>TriggerEnter:Car"), 1) << static_cast<int>(how);
        }
    }
}

// The zone overlaps two bodies and destroys one of them from inside its own callback, while the
// step still has callbacks to deliver to that car and to the other body.
TEST(ContactRules, ACallbackDestroyingTheOtherSideIsSafe) {
    TestWorld world;
    std::vector<std::string> log;
    auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0, 0}, true, {4, 4, 4});
    auto& car = MakeBox(world, "Car", Kind::Kinematic, {1, 0, 0});
    auto& other = MakeBox(world, "Other", Kind::Kinematic, {-1, 0, 0});
    // The collider is tested for null and its name is matched, so the other body's contact goes by
    // without destroying anything.
    Listen(zone, log)->onContact = [](Collider* c) {
        if (c && c->GetName() == "Car") Object::DestroyImmediate(c->gameObject());
    };
    Listen(car, log);
    Listen(other, log);
    Steps(3);
    // The car heard nothing: it was gone before its side's turn. The zone goes on with the other body.
    EXPECT_EQ(Count(log, "Zone>TriggerEnter:Car"), 1);
    EXPECT_EQ(Count(log, "Car>TriggerEnter:Zone"), 0);
    EXPECT_EQ(Count(log, "Zone>TriggerExit:Car"), 0);
    EXPECT_EQ(Count(log, "Zone>TriggerEnter:Other"), 1);
    // Over three steps the surviving pair runs as usual, one enter and two stays, so losing the
    // car did not cut the step short or restart the pair.
    EXPECT_EQ(Count(log, "Zone>TriggerStay:Other"), 2);
}

TEST(ContactRules, ACallbackHidingItsOwnObjectStopsItsLaterCallbacks) {
    TestWorld world;
    std::vector<std::string> log;
    auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0, 0}, true, {4, 4, 4});
    auto& car = MakeBox(world, "Car", Kind::Kinematic, {1, 0, 0});
    Listen(car, log);
    auto* hider = Listen(car, log);
    // The zone's callback does the hiding, so this checks that a side's state is looked at when
    // its turn comes, not when the pair was found. The car was active when the step began and
    // still hears nothing.
    Listen(zone, log)->onContact = [&car](Collider*) { car.SetActive(false); };
    hider->log = nullptr;
    Steps(1);
    // The zone (side a, made first) hid the car: the car's behaviours are not told.
    EXPECT_EQ(log, std::vector<std::string>{"Zone>TriggerEnter:Car"});
}

// The zone's exception is caught and written to the log. It ends neither the car's enter in the
// same step nor the pair itself, which goes on to a stay in the second step.
TEST(ContactRules, AThrowingCallbackIsLoggedAndTheOtherSideStillHears) {
    TestWorld world;
    std::vector<std::string> log;
    auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0, 0}, true, {4, 4, 4});
    auto& car = MakeBox(world, "Car", Kind::Kinematic, {1, 0, 0});
    Listen(zone, log)->onContact = [](Collider*) { throw std::runtime_error("zone broke"); };
    Listen(car, log);
    Steps(2);
    EXPECT_TRUE(TestWorld::Logged("zone broke"));
    EXPECT_EQ(Count(log, "Car>TriggerEnter:Zone"), 1);
    EXPECT_EQ(Count(log, "Car>TriggerStay:Zone"), 1);
}

// A collider below a Rigidbody reports to its own object and to the body's object.
TEST(ContactRules, ChildCollidersReportToTheBodyObjectOncePerCollider) {
    TestWorld world;
    std::vector<std::string> log;
    // The zone reaches 3 m along z from its centre, so both children, at z = 1 and z = -1, lie
    // inside it.
    auto& zone = MakeBox(world, "Spot", Kind::Static, {0, 0, 0}, true, {6, 4, 6});
    auto& car = world.Create("Car");
    // The body sits on the parent and has no collider of its own; the two child colliders give it
    // its shape.
    car.AddComponent<Rigidbody>()->isKinematic = true;
    auto& front = world.Create("Front", &car);
    front.transform()->SetLocalPosition({0, 0, 1});
    front.AddComponent<BoxCollider>();
    auto& back = world.Create("Back", &car);
    back.transform()->SetLocalPosition({0, 0, -1});
    back.AddComponent<BoxCollider>();
    Listen(zone, log);
    Listen(car, log);
    // Front listens for itself as well, which shows that a contact goes both to the collider's
    // object and to the body's object above it.
    Listen(front, log);
    Steps(2);
    EXPECT_EQ(Count(log, "Spot>TriggerEnter:Front"), 1);
    EXPECT_EQ(Count(log, "Spot>TriggerEnter:Back"), 1);
    EXPECT_EQ(Count(log, "Spot>TriggerStay:Front"), 1);
    EXPECT_EQ(Count(log, "Spot>TriggerStay:Back"), 1);
    EXPECT_EQ(Count(log, "Front>TriggerEnter:Spot"), 1);
    EXPECT_EQ(Count(log, "Car>TriggerEnter:Spot"), 2);  // once through each collider
    // Two colliders with one stay step each make two stays for the body: its callbacks are not
    // merged into one per zone.
    EXPECT_EQ(Count(log, "Car>TriggerStay:Spot"), 2);
}

TEST(ContactRules, DisabledBehavioursHearContactsAndHiddenObjectsDoNot) {
    TestWorld world;
    std::vector<std::string> log;
    auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0, 0}, true, {4, 4, 4});
    auto& car = MakeBox(world, "Car", Kind::Kinematic, {1, 0, 0});
    // Disables the listening behaviour, not the collider, so the pair still exists and its
    // callback still arrives.
    Listen(car, log)->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"Car>TriggerEnter:Zone"});

    // A listener on a hidden child of the car's object hears nothing (its own collider is out of the world
    // and the body's callbacks go to the body's object only).
    auto& hidden = world.Create("Hidden", &car);
    Listen(hidden, log);
    hidden.SetActive(false);
    // Clears the enter, so the next step should leave exactly one line: the car's stay.
    log.clear();
    Steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"Car>TriggerStay:Zone"});
    (void)zone;
}

// One moving box is set against a solid floor and a trigger on an ignored layer, so both kinds of
// contact are covered by one setting. The same objects are then used again with the setting
// lifted.
TEST(ContactRules, IgnoredLayersNeitherCollideNorTrigger) {
    TestWorld world;
    std::vector<std::string> log;
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the two layers does not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    auto& floor = MakeFloor(world);
    // Layers are given after the objects are made but before the first step, so no contact can
    // form under the default layer.
    floor.layer = 9;
    auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0.5f, 0}, true, {4, 1, 4});
    zone.layer = 9;
    auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 0.5f, 0}, false, Vector3::one(), true);
    box.layer = 8;
    Listen(box, log);
    // Steps last 0.02 s, so 40 of them are 0.8 s of free fall, about 3 m. That is well past the -1
    // checked below, provided the floor does not hold the box.
    Steps(40);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(box.transform()->position().y, -1.0f);  // fell through the floor

    // Allowing the pair again takes effect at the next step.
    Physics::IgnoreLayerCollision(8, 9, false);
    box.transform()->SetPosition({0, 0.5f, 0});
    // Without this the box would keep the speed of its fall, nearly 8 m/s, when put back on the
    // floor.
    box.GetComponent<Rigidbody>()->SetVelocity(Vector3::zero());
    Steps(2);
    // Both enters are new, since the ignored pairs never began; the second step brings only stays.
    EXPECT_EQ(Count(log, "Box>TriggerEnter:Zone"), 1);
    EXPECT_EQ(Count(log, "Box>CollisionEnter:Floor"), 1);
}

TEST(ContactRules, CollisionTellsTheOtherSideTheContactsAndTheImpactSpeed) {
    TestWorld world;
    MakeFloor(world);
    auto& ball = world.Create("Ball");
    ball.transform()->SetPosition({0, 2, 0});
    ball.AddComponent<SphereCollider>(0.5f);
    ball.AddComponent<Rigidbody>();
    // Copies what it needs out of the collision during the callback, so the test can look at plain
    // values after the run.
    struct Probe : MonoBehaviour {
        bool seen = false;
        Vector3 normal, relative;
        float y = 0;
        GameObject* other = nullptr;
        void OnCollisionEnter(const Collision& c) override {
            // Set before the assertion below, because a failed ASSERT leaves only this callback
            // and not the test.
            seen = true;
            other = c.gameObject();
            relative = c.relativeVelocity();
            ASSERT_GT(c.contactCount(), 0);
            normal = c.GetContact(0).normal;
            y = c.GetContact(0).point.y;
            EXPECT_EQ(c.GetContact(0).thisCollider(), GetComponent<Collider>());
            EXPECT_EQ(c.GetContact(99).thisCollider(), nullptr);  // out of range reads empty
        }
    };
    auto* probe = ball.AddComponent<Probe>();
    // The ball's underside is 1.5 m up and lands after about 0.55 s, so one second is enough.
    world.RunSeconds(1.0f);
    // Also guards the next line, which reads through a pointer that stays null if no contact came.
    ASSERT_TRUE(probe->seen);
    EXPECT_EQ(probe->other->name, "Floor");
    EXPECT_NEAR(probe->normal.y, 1.0f, 1e-3f);  // from the floor towards the ball
    EXPECT_NEAR(probe->y, 0.0f, 0.05f);
    // Falling 1.5 m: about 5.4 m/s of closing speed; the floor is still, so the relative velocity points up.
    EXPECT_NEAR(probe->relative.y, 5.4f, 0.4f);
}

}  // namespace

namespace {

// What a callback does to the world in the middle of a step's dispatch.
enum class Act { DestroyBody, HideChild, DestroyFloor, StepAgain, AddBody, KinematicNow, HideCar };

// Tries each act in its own world, from inside a callback of the first step that reaches the car.
// No particular log is expected: the test asks that the step in progress and the later ones get
// through, and that the callback really ran.
TEST(ContactRules, CallbacksMayRemakeTheWorldMidDispatch) {
    for (Act act : {Act::DestroyBody, Act::HideChild, Act::DestroyFloor, Act::StepAgain, Act::AddBody,
                    Act::KinematicNow, Act::HideCar}) {
        TestWorld world;
        std::vector<std::string> log;
        auto& floor = MakeFloor(world);
        // The zone surrounds the car as it stands on the floor, so the car has trigger and
        // collision pairs at once, and through two child colliders. That leaves further callbacks
        // pending when the act strikes.
        MakeBox(world, "Zone", Kind::Static, {0, 0.5f, 0}, true, {6, 2, 6});
        auto& car = world.Create("Car");
        car.transform()->SetPosition({0, 0.5f, 0});
        car.AddComponent<Rigidbody>();
        auto& front = world.Create("Front", &car);
        front.transform()->SetLocalPosition({0, 0, 1});
        front.AddComponent<BoxCollider>();
        auto& back = world.Create("Back", &car);
        back.transform()->SetLocalPosition({0, 0, -1});
        back.AddComponent<BoxCollider>();
        bool done = false;
        Listen(car, log)->onContact = [&](Collider*) {
            if (done) return;
            // Set before the act: StepAgain runs a step in here, which can call this same function
            // again, and without the flag set it would nest without end.
            done = true;
            switch (act) {
                case Act::DestroyBody:
                    // Front and back stay behind as colliders without a body, while the pairs
                    // being reported were found with one.
                    Object::DestroyImmediate(car.GetComponent<Rigidbody>());
                    break;
                case Act::HideChild:
                    front.SetActive(false);
                    break;
                case Act::DestroyFloor:
                    // The floor takes its own listener with it, so one side of the floor's pairs
                    // disappears together with the object due to be told.
                    Object::DestroyImmediate(&floor);
                    break;
                case Act::StepAgain:
                    Steps(1);
                    break;
                case Act::AddBody: {
                    auto& extra = world.Create("Extra");
                    // Spans z from 2.5 to 3.5, across the zone's edge at 3, so the new body
                    // overlaps the trigger from the moment it exists.
                    extra.transform()->SetPosition({0, 0.5f, 3});
                    extra.AddComponent<BoxCollider>();
                    extra.AddComponent<Rigidbody>();
                    break;
                }
                case Act::KinematicNow:
                    // A kinematic body does not report against a static floor, so the kind of
                    // contact expected from these pairs changes while they are being delivered;
                    // disabling the back box removes a member as well.
                    car.GetComponent<Rigidbody>()->isKinematic = true;
                    back.GetComponent<BoxCollider>()->SetEnabled(false);
                    break;
                case Act::HideCar:
                    car.SetActive(false);
                    break;
            }
            // Queries inside the same callback see the changed world.
            RaycastHit hit;
            // The ray comes down over the front child at z = 1, the very one HideChild takes away.
            // The results are not compared; the queries only have to work on the changed world.
            Physics::Raycast(Vector3(0, 5, 1), Vector3::down(), &hit, 10.0f);
            Physics::OverlapSphere(Vector3(0, 0.5f, 0), 2.0f);
        };
        Listen(floor, log);
        Steps(5);
        world.RunSeconds(0.2f);
        // Without this check an act whose callback never fired would pass without having tested
        // anything.
        EXPECT_TRUE(done) << static_cast<int>(act);
    }
}

}  // namespace

namespace {

// A body that comes to rest and falls asleep inside a trigger still overlaps it: stays go on every step.
TEST(ContactRules, ASleepingBodyStaysInItsTriggerEveryStep) {
    TestWorld world;
    std::vector<std::string> log;
    MakeFloor(world);
    auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0.5f, 0}, true, {4, 2, 4});
    auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 0.5f, 0}, false, Vector3::one(), true);
    // The zone is static and the box will be asleep, so neither side moves; the stays must not
    // depend on something in the pair being awake.
    Listen(zone, log);
    Steps(250);  // five seconds: long enough to fall asleep
    ASSERT_TRUE(box.GetComponent<Rigidbody>()->IsSleeping());
    // The enter and the stays of the settling time are dropped, which leaves exactly ten steps to
    // count.
    log.clear();
    Steps(10);
    EXPECT_EQ(Count(log, "Zone>TriggerStay:Box"), 10);
}

}  // namespace

namespace {

// A volume that tracks "something is inside" clears it on an exit and sets it on a stay: within one step the
// exit of a leaving body must come after the stays of the ones still inside, whichever pair sorts first.
TEST(ContactRules, ExitsOfAStepComeAfterItsEntersAndStays) {
    // A and B swap roles between the two runs, so the order cannot pass merely because the leaving
    // pair happens to be handled last.
    for (const char* leaver : {"A", "B"}) {
        TestWorld world;
        std::vector<std::string> log;
        auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0, 0}, true, {4, 4, 4});
        auto& a = MakeBox(world, "A", Kind::Kinematic, {1, 0, 0});
        auto& b = MakeBox(world, "B", Kind::Kinematic, {-1, 0, 0});
        // At z = 20 it is far outside the zone, which ends at z = 2, so it has no pair until it is
        // moved in.
        auto& c = MakeBox(world, "C", Kind::Kinematic, {0, 0, 20});
        Listen(zone, log);
        // After the first step A and B have had their enters, so the one that remains sends a stay
        // in the step under test.
        Steps(2);
        (std::string(leaver) == "A" ? a : b).transform()->SetPosition({0, 0, -20});
        // One body leaves and another arrives before the same step, so that single step has a
        // stay, an enter and an exit to put in order.
        c.transform()->SetPosition({0, 0, 1});
        log.clear();
        Steps(1);
        const std::string stayer = std::string(leaver) == "A" ? "B" : "A";
        // The whole log is compared, because the order is the point: an exit placed before the
        // stay or the enter would leave such a volume marked as occupied or empty by luck of
        // sorting.
        EXPECT_EQ(log, (std::vector<std::string>{"Zone>TriggerStay:" + stayer, "Zone>TriggerEnter:C",
                                                 "Zone>TriggerExit:" + std::string(leaver)}))
            << leaver;
    }
}

}  // namespace

namespace {

// Pairs of resting bodies that nobody hears are carried from step to step without their contacts being read;
// whichever of many such pairs a listener joins later hears a stay, and a lifted box ends its pair.
TEST(ContactRules, AListenerJoiningAnyRestingPairHearsAStay) {
    // Rows of seven leave the last row incomplete, with two boxes in it: 37 = 5 * 7 + 2.
    constexpr int kBoxes = 37;
    TestWorld world;
    std::vector<std::string> log;
    MakeFloor(world);
    std::vector<GameObject*> boxes;
    // Boxes stand 3 m apart on a grid, so each touches the floor and none touches a neighbour. Box
    // 18, for example, has column 4 and row 2, which puts it at x = 4 * 3 - 9 = 3 and z = 2 * 3 -
    // 9 = -3.
    for (int i = 0; i < kBoxes; ++i)
        boxes.push_back(&MakeBox(world, "Box" + std::to_string(i), Kind::Dynamic,
                                 {static_cast<float>(i % 7) * 3.0f - 9.0f, 0.5f, (i / 7) * 3.0f - 9.0f},
                                 false, Vector3::one(), true));
    Steps(250);  // five seconds: all asleep
    for (GameObject* box : boxes) ASSERT_TRUE(box->GetComponent<Rigidbody>()->IsSleeping());
    // Takes the first two, the middle and the last two, so that a pair skipped at either end of
    // the run of pairs would be noticed.
    for (int i : {0, 1, 18, kBoxes - 2, kBoxes - 1}) {
        GameObject& box = *boxes[static_cast<std::size_t>(i)];
        log.clear();
        ContactLog* listener = Listen(box, log);
        Steps(2);
        const std::string stay = box.name + ">CollisionStay:Floor";
        // Two stays and no enter: the contact began long before the listener came, and joining
        // late does not start it anew.
        EXPECT_EQ(log, (std::vector<std::string>{stay, stay})) << box.name;
        // Removes the listener again, so that each round has a single box being heard among pairs
        // nobody listens to.
        Object::DestroyImmediate(listener);
    }
    // Lifted off the floor while heard: the pair ends with one exit.
    GameObject& lifted = *boxes[18];
    log.clear();
    Listen(lifted, log);
    lifted.transform()->SetPosition({0, 30, 0});
    Steps(1);
    // The sleeping box is moved by its transform alone, and that must be enough for the step to
    // notice that the contact has ended.
    EXPECT_EQ(log, (std::vector<std::string>{"Box18>CollisionExit:Floor"}));
}

}  // namespace

namespace {

// The broadphase reads what an object stands for from a record kept on it: after every change of a body's or
// collider's settings, members or layer, the records say what the slots say.
TEST(ContactRules, PairRecordsFollowEveryChangeOfWhatAnObjectStandsFor) {
    // Sets up each sort of object the records must describe: a body with its own collider, a
    // static trigger, and a car whose body has a child box, a child trigger and a box on the car
    // itself.
    TestWorld world;
    MakeFloor(world);
    auto& box = MakeBox(world, "Box", Kind::Dynamic, {0, 0.5f, 0}, false, Vector3::one(), true);
    auto& zone = MakeBox(world, "Zone", Kind::Static, {0, 0.5f, 0}, true, {4, 2, 4});
    auto& car = world.Create("Car");
    // Kept in a variable that the changes capture by reference, because the body is destroyed and
    // replaced along the way; later changes then see the new one.
    auto* body = car.AddComponent<Rigidbody>();
    auto& front = world.Create("Front", &car);
    front.transform()->SetLocalPosition({0, 0, 1});
    auto* frontBox = front.AddComponent<BoxCollider>();
    auto& sensor = world.Create("Sensor", &car);
    sensor.AddComponent<BoxCollider>()->isTrigger = true;
    Rigidbody* boxBody = box.GetComponent<Rigidbody>();
    auto* backBox = car.AddComponent<BoxCollider>();
    // The changes add up: each starts from the world the previous ones left, so their order
    // matters. Once the back box and then the front box are off, only the sensor is left on the
    // car, and both must return before the body itself is replaced.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"kinematic", [&] { body->isKinematic = true; }},
        {"dynamic again", [&] { body->isKinematic = false; }},
        {"no collisions", [&] { boxBody->detectCollisions = false; }},
        {"collisions again", [&] { boxBody->detectCollisions = true; }},
        {"layer of a static trigger", [&] { zone.layer = 5; }},
        {"layer of a body's own collider", [&] { box.layer = 6; }},
        {"layer of a compound member", [&] { front.layer = 7; }},
        {"a member becomes a trigger", [&] { frontBox->isTrigger = true; }},
        {"a trigger becomes solid", [&] { frontBox->isTrigger = false; }},
        {"a member leaves", [&] { backBox->SetEnabled(false); }},
        {"the last but one leaves", [&] { frontBox->SetEnabled(false); }},
        {"members come back",
         [&] {
             frontBox->SetEnabled(true);
             backBox->SetEnabled(true);
         }},
        {"the body goes", [&] { Object::DestroyImmediate(body); }},
        {"a body comes", [&] { body = car.AddComponent<Rigidbody>(); }},
        {"the car is hidden and shown",
         [&] {
             car.SetActive(false);
             // The step in between lets the world run without the car, so that showing it again is
             // a real return and not a change undone unseen.
             Steps(1);
             car.SetActive(true);
         }},
        {"a collider moves under another body", [&] { sensor.transform()->SetParent(box.transform()); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // The records are compared after a step, which gives the world the chance to take in the
        // change. The first entry changes nothing and so checks the starting state.
        Steps(1);
        EXPECT_TRUE(PhysicsWorld::PairRecordsAgree()) << what;
    }
}

}  // namespace
