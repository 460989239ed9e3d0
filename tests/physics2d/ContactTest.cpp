/*
 * Checks which 2D contact callbacks behaviours hear, in what order and with what data. Boxes
 * carrying a ContactRecorder write to one shared log while the world runs, and the tests then read
 * enter, stay and exit events from it per receiver. Step numbers in the events let the tests
 * demand a stay on each step between enter and exit. The later tests disturb a contact by hiding,
 * destroying, throwing or rebuilding parts of the world, partly from inside a callback, where the
 * recorder's reaction hook does the work.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/physics2d/ContactRecorder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics2d_tests;
using testing_support::TestWorld;

namespace {

/// Moves its object by a fixed velocity each frame, as game code that drives a transform does.
class TransformMover : public MonoBehaviour {
public:
    // In units per second. The rigid body's own velocity is not touched, so physics learns of the
    // motion only through the transform.
    Vector2 velocity;
    void Update() override { transform()->Translate(Vector3(velocity) * Time::deltaTime, Space::World); }
};

/// A box (with an optional rigid body) and a contact recorder, at x on the x axis.
GameObject& MakeBox(TestWorld& world, const std::string& name, float x, std::optional<RigidbodyType2D> body,
                    bool trigger, std::vector<ContactEvent>& log) {
    GameObject& go = world.Create(name);
    go.transform()->SetPosition({x, 0.0f, 0.0f});
    // Without a value there is no Rigidbody2D at all, which is a different case from a body of
    // type Static.
    if (body) {
        auto* rb = go.AddComponent<Rigidbody2D>();
        rb->SetBodyType(*body);
        rb->SetGravityScale(0.0f);
    }
    go.AddComponent<BoxCollider2D>(Vector2(1.0f, 1.0f))->SetIsTrigger(trigger);
    // Both boxes of a test write to the same log, so it also keeps the order of callbacks across
    // objects.
    go.AddComponent<ContactRecorder>()->log = &log;
    return go;
}

/// Checks that `self` heard enter, a stay on every step in between, and exit of `kind`, in that order.
void ExpectEnterStayExit(const std::vector<ContactEvent>& log, const std::string& self,
                         const std::string& other, const std::string& kind, int minStays) {
    std::vector<ContactEvent> heard;
    // The match is on the start of the event's name, so "Trigger" takes enter, stay and exit
    // together while collision events of the same receiver are left aside.
    for (const auto& e : Heard(log, self))
        if (e.what.rfind(kind, 0) == 0) heard.push_back(e);
    // The checks below read the first, the last and the last but one event, so fewer than two must
    // end the helper here. A failed ASSERT returns from this function only; the calling test goes
    // on.
    ASSERT_GE(heard.size(), 2u) << self;
    EXPECT_EQ(heard.front().what, kind + "Enter") << self;
    EXPECT_EQ(heard.back().what, kind + "Exit") << self;
    // Covers the events between the first and the last. Writing i + 1 < size avoids subtracting
    // from an unsigned count.
    for (std::size_t i = 1; i + 1 < heard.size(); ++i) {
        EXPECT_EQ(heard[i].what, kind + "Stay") << self << " event " << i;
        EXPECT_EQ(heard[i].step, heard[i - 1].step + 1)
            << self << ": a step without a stay before event " << i;
    }
    // The exit belongs to the step right after the last stay: with stays up to step 124, it comes
    // in step 125.
    EXPECT_EQ(heard.back().step, heard[heard.size() - 2].step + 1) << self;
    // Enter and exit are taken off, so what is left is the number of stays.
    EXPECT_GE(static_cast<int>(heard.size()) - 2, minStays) << self;
    for (const auto& e : heard) EXPECT_EQ(e.other, other) << self;
}

// Velocity leaves the motion to the simulation; Transform moves the object from Update, once per
// frame rather than once per step.
enum class Drive { Velocity, Transform };

// One pairing of a moving box with a resting one. An empty body type means a collider without a
// rigid body, and contact says whether callbacks are expected.
struct TriggerCase {
    const char* name;
    std::optional<RigidbodyType2D> moverBody;
    Drive drive;
    bool moverTrigger;
    std::optional<RigidbodyType2D> targetBody;
    bool targetTrigger;
    bool contact;
};

// In these cases a trigger contact needs a dynamic or kinematic body on at least one side. Which
// side has the trigger flag makes no difference, nor does moving by velocity or by transform. Two
// sides that are both bodiless or static hear nothing, even though one is moved through the other.
TEST(Contacts2D, TriggerEnterStayExitFollowTheBodyRules) {
    const TriggerCase cases[] = {
        {"dynamic vs fixed trigger", RigidbodyType2D::Dynamic, Drive::Velocity, false, std::nullopt, true,
         true},
        {"dynamic trigger vs fixed solid", RigidbodyType2D::Dynamic, Drive::Velocity, true, std::nullopt,
         false, true},
        {"kinematic by velocity vs fixed trigger", RigidbodyType2D::Kinematic, Drive::Velocity, false,
         std::nullopt, true, true},
        {"kinematic by transform vs fixed trigger", RigidbodyType2D::Kinematic, Drive::Transform, false,
         std::nullopt, true, true},
        {"kinematic trigger by transform vs static body", RigidbodyType2D::Kinematic, Drive::Transform, true,
         RigidbodyType2D::Static, false, true},
        {"kinematic vs kinematic trigger", RigidbodyType2D::Kinematic, Drive::Velocity, false,
         RigidbodyType2D::Kinematic, true, true},
        {"kinematic by transform vs kinematic trigger", RigidbodyType2D::Kinematic, Drive::Transform, false,
         RigidbodyType2D::Kinematic, true, true},
        {"no body on either side", std::nullopt, Drive::Transform, false, std::nullopt, true, false},
        {"static body vs fixed trigger", RigidbodyType2D::Static, Drive::Transform, false, std::nullopt, true,
         false},
    };
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        std::vector<ContactEvent> log;
        GameObject& mover = MakeBox(world, "Mover", -3.0f, c.moverBody, c.moverTrigger, log);
        MakeBox(world, "Target", 0.0f, c.targetBody, c.targetTrigger, log);
        const Vector2 speed{2.0f, 0.0f};
        if (c.drive == Drive::Velocity)
            mover.GetComponent<Rigidbody2D>()->SetVelocity(speed);
        else
            mover.AddComponent<TransformMover>()->velocity = speed;
        // The mover goes from -3 to about 5, overlapping the target between -1 and 1. That lasts
        // one second, or about 50 steps, of which at least 45 stays are demanded.
        world.RunSeconds(4.0f);
        // Without this check, a mover that never arrived would make the cases without contact
        // succeed for the wrong reason.
        ASSERT_GT(mover.transform()->position().x, 2.0f) << "the mover must have passed the target";
        if (!c.contact) {
            // The streamed text is evaluated only when the expectation fails, so front() is not
            // called on an empty log.
            EXPECT_TRUE(log.empty()) << log.size() << " callbacks, first " << log.front().what;
            continue;
        }
        // Overlapping while the centres are less than 1 apart: 2 units at 2 per second, 50 steps a second.
        ExpectEnterStayExit(log, "Mover", "Target", "Trigger", 45);
        ExpectEnterStayExit(log, "Target", "Mover", "Trigger", 45);
        EXPECT_EQ(Heard(log, "Mover").size(), Heard(log, "Target").size());
    }
}

/// A dynamic box over a fixed ground, both recording.
struct FallingBox {
    // The recorders keep the address of this member, so a FallingBox must stay where it was built
    // and not be copied or moved.
    std::vector<ContactEvent> log;
    GameObject* box = nullptr;
    GameObject* ground = nullptr;

    // The box is 1 high and the ground's top is at 0.5, so it comes to rest with its centre at y =
    // 1, a fall of 2 units. The ground has no rigid body.
    explicit FallingBox(TestWorld& world) {
        ground = &world.Create("Ground");
        ground->AddComponent<BoxCollider2D>(Vector2(10.0f, 1.0f));  // top face at y = 0.5
        ground->AddComponent<ContactRecorder>()->log = &log;
        box = &world.Create("Box");
        box->transform()->SetPosition({0.0f, 3.0f, 0.0f});
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>(Vector2(1.0f, 1.0f));
        box->AddComponent<ContactRecorder>()->log = &log;
    }
};

// Follows one contact through its whole life: impact, rest, sleep and separation. The same scene
// must serve all stages, as the later ones rely on a box that has settled and fallen asleep.
TEST(Contacts2D, FallingBoxCollidesWithGroundRestsAndLeaves) {
    TestWorld world;
    FallingBox scene(world);
    // The fall takes about 0.64 s; the rest of the time lets the box settle and go to sleep.
    world.RunSeconds(2.0f);

    const auto boxEnters = Heard(scene.log, "Box", "CollisionEnter");
    ASSERT_EQ(boxEnters.size(), 1u);
    // Refers into the copied list of enters, not into the log, which grows later and may move its
    // elements.
    const Collision2D& hit = boxEnters[0].collision;
    // In a Collision2D, collider, rigidbody and gameObject are the other party's, while the names
    // with "other" in front mean the receiver's own. The ground has no body, hence the null
    // rigidbody below.
    EXPECT_EQ(hit.collider(), scene.ground->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.otherCollider(), scene.box->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.gameObject(), scene.ground);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.otherRigidbody(), scene.box->GetComponent<Rigidbody2D>());
    // Fallen 2 units: about sqrt(2 g h) = 6.3 per second, the ground coming up at the box.
    EXPECT_NEAR(hit.relativeVelocity().y, 6.2f, 0.4f);
    ASSERT_GE(hit.contactCount(), 1);
    // The normal points from the other object towards the receiver: up for the box, down for the
    // ground.
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.05f);
    // An index past the last contact gives an empty contact point instead of failing.
    EXPECT_EQ(hit.GetContact(99).normal, Vector2::zero());

    const auto groundEnters = Heard(scene.log, "Ground", "CollisionEnter");
    ASSERT_EQ(groundEnters.size(), 1u);
    EXPECT_EQ(groundEnters[0].collision.gameObject(), scene.box);
    // Both sides describe the same impact, each seen from itself, so the relative velocity and the
    // normal change sign.
    EXPECT_NEAR(groundEnters[0].collision.relativeVelocity().y, -hit.relativeVelocity().y, 1e-4f);
    ASSERT_GE(groundEnters[0].collision.contactCount(), 1);
    EXPECT_NEAR(groundEnters[0].collision.GetContact(0).normal.y, -1.0f, 1e-4f);

    // At rest on the ground, the simulated pose written back to the transform, and a stay on every step.
    EXPECT_NEAR(scene.box->transform()->position().y, 1.0f, 0.03f);
    EXPECT_NEAR(scene.box->transform()->eulerAngles().z, 0.0f, 0.5f);
    // A bounce or a flicker while settling would end the contact and show up here as an exit.
    EXPECT_TRUE(Heard(scene.log, "Box", "CollisionExit").empty());

    // A trigger made around the box, which has fallen asleep by now, still finds it at once.
    ASSERT_FALSE(scene.box->GetComponent<Rigidbody2D>()->IsAwake());
    GameObject& zone = world.Create("Zone");
    zone.transform()->SetPosition({0.0f, 1.0f, 0.0f});
    zone.AddComponent<BoxCollider2D>(Vector2(3.0f, 3.0f))->SetIsTrigger(true);
    world.RunSeconds(0.1f);
    EXPECT_EQ(Heard(scene.log, "Box", "TriggerEnter").size(), 1u);
    // The zone has done its part and is removed while the box is still inside it. Its trigger
    // events do not disturb the counts below, which look at collisions only.
    Object::DestroyImmediate(&zone);

    // The ground moved away by code: both sides hear the exit, and the box falls again.
    scene.ground->transform()->SetPosition({0.0f, -100.0f, 0.0f});
    world.RunSeconds(0.5f);
    // The contact began at about 0.64 s and lasted until the ground went at 2.1 s, some 70 steps,
    // so 40 stays is a cautious lower limit.
    ExpectEnterStayExit(scene.log, "Box", "Ground", "Collision", 40);
    ExpectEnterStayExit(scene.log, "Ground", "Box", "Collision", 40);
    const auto exits = Heard(scene.log, "Box", "CollisionExit");
    ASSERT_EQ(exits.size(), 1u);
    // Once apart, the two have no touching points left to report.
    EXPECT_TRUE(exits[0].collision.contacts().empty());
    // From y = 1, half a second of free fall covers about 1.2 units, so the box must have woken
    // almost at once to be below 0.
    EXPECT_LT(scene.box->transform()->position().y, 0.0f);
}

// Ways in which a contact can end without the two shapes moving apart.
enum class Leave {
    HideMover,
    HideTarget,
    DisableCollider,
    DestroyMover,
    DestroyTargetInCallback,
    HideAndShowAtOnce
};

// A contact cut off by hiding, disabling or destroying one side just stops: no exit and no further
// stays for either party. If the shape returns, the overlap counts as new and sends a second
// enter.
TEST(Contacts2D, HidingOrDestroyingSendsNoExit) {
    const std::pair<const char*, Leave> cases[] = {
        {"hide the mover", Leave::HideMover},
        {"hide the target", Leave::HideTarget},
        {"switch the target's collider off", Leave::DisableCollider},
        {"destroy the mover", Leave::DestroyMover},
        {"destroy the target inside the mover's stay callback", Leave::DestroyTargetInCallback},
        {"hide the mover and show it again before the next step", Leave::HideAndShowAtOnce},
    };
    for (auto [name, leave] : cases) {
        SCOPED_TRACE(name);
        TestWorld world;
        std::vector<ContactEvent> log;
        // The boxes overlap from the start, 0.2 apart at the centres, and the mover has no speed.
        // The contact would therefore last for good if nothing were done to it.
        GameObject& mover = MakeBox(world, "Mover", 0.2f, RigidbodyType2D::Kinematic, false, log);
        GameObject& target = MakeBox(world, "Target", 0.0f, std::nullopt, true, log);
        world.RunSeconds(0.2f);
        ASSERT_EQ(Heard(log, "Mover", "TriggerEnter").size(), 1u);

        switch (leave) {
            case Leave::HideMover:
                mover.SetActive(false);
                break;
            case Leave::HideTarget:
                target.SetActive(false);
                break;
            case Leave::DisableCollider:
                target.GetComponent<BoxCollider2D>()->SetEnabled(false);
                break;
            case Leave::DestroyMover:
                Object::Destroy(&mover);
                break;
            case Leave::HideAndShowAtOnce:
                // Nothing runs between the two calls, so physics has to notice that the mover was
                // away even though it looks unchanged by the next step.
                mover.SetActive(false);
                mover.SetActive(true);
                break;
            case Leave::DestroyTargetInCallback:
                // This only arms the reaction. The target goes during the next run, at the first
                // stay the mover hears, while callbacks of that step are still being sent.
                mover.GetComponent<ContactRecorder>()->react = [&target](const ContactEvent& e) {
                    if (e.what == "TriggerStay") Object::DestroyImmediate(&target);
                };
                break;
        }
        // Events up to here are allowed; the checks below count what is added after the change.
        std::size_t before = log.size();
        if (leave == Leave::DestroyMover) {
            world.Frame();  // Destroy takes effect at the end of the frame; its steps still see the mover
            before = log.size();
        }
        world.RunSeconds(0.3f);
        for (std::size_t i = 0; i < log.size(); ++i) EXPECT_NE(log[i].what, "TriggerExit") << log[i].self;
        if (leave == Leave::HideAndShowAtOnce) {
            // The old contact ended with the hiding; the one found on the next step is new.
            EXPECT_EQ(Heard(log, "Mover", "TriggerEnter").size(), 2u);
            EXPECT_EQ(Heard(log, "Target", "TriggerEnter").size(), 2u);
            continue;
        }
        if (leave == Leave::DestroyTargetInCallback) {
            // The mover's stay of that step came before the target went; none came after.
            ASSERT_EQ(log.size(), before + 1);
            EXPECT_EQ(log.back().self, "Mover");
            EXPECT_EQ(log.back().what, "TriggerStay");
        } else {
            EXPECT_EQ(log.size(), before) << "no stays after leaving";
        }

        // Coming back is a new contact.
        if (leave == Leave::HideMover || leave == Leave::HideTarget || leave == Leave::DisableCollider) {
            // Just one of the three was switched off. All are switched on so that one piece of
            // code serves the three cases, and the count of two enters shows that no extra contact
            // comes of it.
            mover.SetActive(true);
            target.SetActive(true);
            target.GetComponent<BoxCollider2D>()->SetEnabled(true);
            world.RunSeconds(0.1f);
            EXPECT_EQ(Heard(log, "Mover", "TriggerEnter").size(), 2u);
            EXPECT_EQ(Heard(log, "Target", "TriggerEnter").size(), 2u);
        }
    }
}

/// Throws from every trigger callback.
class Thrower : public MonoBehaviour {
public:
    // The text is what the test later looks for in the engine's log.
    void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("bad trigger"); }
};

// An exception in one behaviour must stay confined to that call. The recorder on the same object
// and the one on the target each still get their enter, and the step goes on.
TEST(Contacts2D, AThrowingCallbackIsLoggedAndTheOthersStillHear) {
    TestWorld world;
    std::vector<ContactEvent> log;
    GameObject& mover = MakeBox(world, "Mover", 0.2f, RigidbodyType2D::Kinematic, false, log);
    mover.AddComponent<Thrower>();
    MakeBox(world, "Target", 0.0f, std::nullopt, true, log);
    world.RunSeconds(0.1f);
    EXPECT_TRUE(TestWorld::Logged("bad trigger"));
    EXPECT_EQ(Heard(log, "Mover", "TriggerEnter").size(), 1u);
    EXPECT_EQ(Heard(log, "Target", "TriggerEnter").size(), 1u);
}

// What a callback does to the world while the step's callbacks are still being sent.
enum class Act { DestroyBody, ChangeBodyType, HideOther, DestroyOther, AddBody, StepAgain };

// A reaction changes the scene on the first callback the box hears, while the same step may still
// have others to send. The main demand is that the run survives bodies, colliders and even the
// step itself changing underneath the dispatch.
TEST(Contacts2D, CallbacksMayRemakeTheWorldMidDispatch) {
    for (Act act : {Act::DestroyBody, Act::ChangeBodyType, Act::HideOther, Act::DestroyOther, Act::AddBody,
                    Act::StepAgain}) {
        SCOPED_TRACE(static_cast<int>(act));
        TestWorld world;
        std::vector<ContactEvent> log;
        FallingBox scene(world);
        GameObject& zone = MakeBox(world, "Zone", 0.0f, std::nullopt, true, log);
        zone.transform()->SetPosition({0.0f, 1.0f, 0.0f});
        // The zone now spans y from -1 to 3 and the box starts with its bottom at 2.5. They
        // overlap from the outset, so the first callback is the zone's trigger enter, while the
        // box is still far above the ground.
        zone.GetComponent<BoxCollider2D>()->SetSize({4.0f, 4.0f});
        bool done = false;
        // Captures by reference are enough, as the world is run within this same loop pass, while
        // scene, zone and done are alive.
        scene.box->GetComponent<ContactRecorder>()->react = [&](const ContactEvent&) {
            if (done) return;
            // Set before acting, because StepAgain can send callbacks to the box from inside this
            // one. With the flag set later, they would come in here again and step without end.
            done = true;
            switch (act) {
                case Act::DestroyBody:
                    Object::DestroyImmediate(scene.box->GetComponent<Rigidbody2D>());
                    break;
                case Act::ChangeBodyType:
                    // Changes the type of a body that takes part in the very contact being
                    // reported.
                    scene.box->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
                    break;
                case Act::HideOther:
                    zone.SetActive(false);
                    break;
                case Act::DestroyOther:
                    // Removes a collider that has not yet been touched by the box, as the zone's
                    // enter comes first.
                    Object::DestroyImmediate(scene.ground);
                    break;
                case Act::AddBody: {
                    // Adds a new body and collider while the list of this step's contacts is still
                    // being worked through.
                    GameObject& extra = world.Create("Extra");
                    extra.AddComponent<Rigidbody2D>();
                    extra.AddComponent<BoxCollider2D>(Vector2(1.0f, 1.0f));
                    break;
                }
                case Act::StepAgain:
                    // Runs a whole step inside the callback of another, so the dispatch must cope
                    // with being entered twice.
                    PhysicsWorld2D::Get().Step(Time::fixedDeltaTime);
                    break;
            }
            // Queries in the same callback see the changed world.
            Physics2D::Raycast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f);
            // The results are dropped: what matters is that both queries can run in the middle of
            // a dispatch, right after the change.
            Physics2D::OverlapCircleAll({0.0f, 1.0f}, 2.0f);
        };
        world.RunSeconds(1.5f);
        // Shows that the reaction really ran; otherwise the case would succeed without having
        // changed anything.
        EXPECT_TRUE(done);
    }
}

}  // namespace
