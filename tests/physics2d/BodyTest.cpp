/*
 * Checks 2D bodies and spatial queries against numbers that can be worked out by hand. The body
 * tests build small scenes in a fresh TestWorld, change them through transforms, velocities,
 * forces or moves, run the clock, then compare the body's state with its transform's. The query
 * tests place colliders and ask Physics2D for hits, mostly without running a step, so the answers
 * must reflect transforms, layers and trigger flags as they are at the moment of the call. The
 * last test turns this round and shows that degenerate shapes yield no contacts and no hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/physics2d/ContactRecorder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics2d_tests;
using testing_support::TestWorld;

namespace {

// With gravity off, the box moves only by what a test gives it. The collider is added here too, so
// a mass set by the caller comes after the shape exists.
Rigidbody2D* FloatingBox(TestWorld& world, const std::string& name, const Vector2& at,
                         const Vector2& size = {1, 1}) {
    GameObject& go = world.Create(name);
    go.transform()->SetPosition({at.x, at.y, 0.0f});
    auto* rb = go.AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    go.AddComponent<BoxCollider2D>(size);
    return rb;
}

// Drops z, so that a transform's place can be handed to the 2D queries and compared as a Vector2.
Vector2 Planar(const Transform* t) {
    return {t->position().x, t->position().y};
}

TEST(Bodies2D, TransformsAndBodiesStayInStepBothWays) {
    TestWorld world;
    Rigidbody2D* rb = FloatingBox(world, "Box", {0.0f, 0.0f});
    rb->SetGravityScale(1.0f);
    // A z other than 0 is needed here: a write-back that cleared z would go unnoticed at the
    // default depth.
    rb->transform()->SetPosition({0.0f, 0.0f, 7.0f});
    world.RunSeconds(0.5f);
    // Simulated: the fall is written back to the transform, which keeps its z.
    EXPECT_NEAR(rb->transform()->position().y, -0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(rb->transform()->position().z, 7.0f);
    // About -4.9 after half a second of free fall. It is kept to show below that a jump by
    // transform does not reset the speed.
    const float fallSpeed = rb->velocity().y;
    EXPECT_LT(fallSpeed, -4.0f);

    // Moved by code: the body goes there before the next step, its velocity kept.
    rb->transform()->SetPosition({5.0f, 5.0f, 7.0f});
    world.RunFrames(2);  // at least one step
    EXPECT_NEAR(rb->position().x, 5.0f, 1e-4f);
    EXPECT_LT(rb->position().y, 5.0f);
    // At roughly 5 units per second a step of 0.02 s falls about 0.1, so the bound leaves room for
    // three steps from y = 5 (about 4.68) but not for a long fall.
    EXPECT_GT(rb->position().y, 4.6f);
    // Had the jump cleared the velocity, a step or two would give only -0.2 to -0.4; falling
    // faster than before proves it carried on.
    EXPECT_LT(rb->velocity().y, fallSpeed);

    // A fixed collider moved by code is found at its new place, through its parent's move as well.
    GameObject& holder = world.Create("Holder");
    GameObject& wall = world.Create("Wall", &holder);
    wall.AddComponent<BoxCollider2D>(Vector2(1.0f, 1.0f));
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), wall.GetComponent<BoxCollider2D>());
    // Only the parent moves and no step is run before the next queries, so they have to pick up
    // the changed hierarchy by themselves.
    holder.transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-10.0f, 0.3f}), wall.GetComponent<BoxCollider2D>());
}

TEST(Bodies2D, CollidersFollowTheBodyAddedToThemAndStayWhenItGoes) {
    TestWorld world;
    GameObject& parent = world.Create("Parent");
    GameObject& child = world.Create("Child", &parent);
    child.transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    auto* collider = child.AddComponent<CircleCollider2D>(0.5f);
    // A collider with no body above it is fixed: time passes and gravity leaves the child where it
    // is.
    world.RunSeconds(0.2f);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_NEAR(child.transform()->position().y, 0.0f, 1e-6f);

    auto* rb = parent.AddComponent<Rigidbody2D>();
    // The link from the child's collider to the new body on its parent is in place at once, before
    // a step has run.
    EXPECT_EQ(collider->attachedRigidbody(), rb);
    world.RunSeconds(0.5f);
    EXPECT_LT(child.transform()->position().y, -1.0f) << "the child's collider falls with its parent's body";
    EXPECT_EQ(Physics2D::OverlapPoint(Planar(child.transform())), collider);

    // Taking the body away in mid-fall turns the collider back into a fixed one. It must stop
    // where it is, neither falling on nor jumping back to where it was first placed.
    Object::DestroyImmediate(rb);
    const Vector2 restingAt = Planar(child.transform());
    world.RunSeconds(0.5f);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    // Compared exactly, since without a body nothing may write to the transform.
    EXPECT_EQ(Planar(child.transform()), restingAt);
    EXPECT_EQ(Physics2D::OverlapPoint(restingAt), collider);
}

TEST(Bodies2D, AngularVelocityIsInDegreesAndAngularDragSlowsIt) {
    struct Case {
        float angularDrag;
        float expectedSpeed;  // degrees per second after one second (50 steps)
    };
    // Drag divides the speed by 1 + 0.02 * drag on each step. For drag 2 that is 90 / 1.04^50,
    // about 12.7 degrees per second; a smooth exponential decay would give about 12.2, which the
    // 1% tolerance rejects.
    for (const Case c : {Case{0.0f, 90.0f}, Case{2.0f, 90.0f / std::pow(1.0f + 0.02f * 2.0f, 50.0f)}}) {
        SCOPED_TRACE(c.angularDrag);
        TestWorld world;
        Rigidbody2D* rb = FloatingBox(world, "Spinner", {0.0f, 0.0f});
        rb->SetAngularDrag(c.angularDrag);
        rb->SetAngularVelocity(90.0f);
        world.RunSeconds(1.0f);
        EXPECT_NEAR(rb->angularVelocity(), c.expectedSpeed, 0.01f * c.expectedSpeed);
        // Only the undamped spin has a simple end angle: 90 degrees per second for one second is a
        // quarter turn, seen on both the body and the transform.
        if (c.angularDrag == 0.0f) {
            EXPECT_NEAR(rb->rotation(), 90.0f, 0.5f);
            EXPECT_NEAR(rb->transform()->eulerAngles().z, 90.0f, 0.5f);
        }
    }
}

// The 3 x 3 box has an area of 9, so a mass taken from the shape instead of SetMass would show. An
// impulse of 1 on mass 2 gives a speed of 0.5; a force of 1 on mass 4 for one second gives 0.25.
TEST(Bodies2D, ForcesRespectTheMassWhateverTheShapeSize) {
    struct Case {
        ForceMode2D mode;
        float mass;
        float seconds;
        float expectedSpeed;
    };
    for (const Case c :
         {Case{ForceMode2D::Impulse, 2.0f, 0.0f, 0.5f}, Case{ForceMode2D::Force, 4.0f, 1.0f, 0.25f}}) {
        TestWorld world;
        Rigidbody2D* rb = FloatingBox(world, "Box", {0.0f, 0.0f}, {3.0f, 3.0f});
        rb->SetMass(c.mass);
        if (c.mode == ForceMode2D::Impulse) {
            rb->AddForce({1.0f, 0.0f}, ForceMode2D::Impulse);
            world.Frame();
        } else {
            // A force lasts one step, so it is given again before every step.
            struct Pusher : MonoBehaviour {
                Rigidbody2D* body = nullptr;
                void FixedUpdate() override { body->AddForce({1.0f, 0.0f}); }
            };
            world.Create("Pusher").AddComponent<Pusher>()->body = rb;
            world.RunSeconds(c.seconds);
        }
        // The fixed 0.01 allows for the run being a step or so longer or shorter: one step of the
        // force adds 1 / 4 * 0.02 = 0.005.
        EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 0.02f * c.expectedSpeed + 0.01f) << c.mass;
    }
}

// A kinematic body is asked for a place and an angle, and must arrive exactly, then stop. Covering
// 1 unit in one step of 0.02 s means a speed of 50, which must not outlive that step.
TEST(Bodies2D, MovePositionAndMoveRotationArriveInOneStep) {
    TestWorld world;
    Rigidbody2D* rb = FloatingBox(world, "Lift", {0.0f, 0.0f});
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    world.Frame();
    rb->MovePosition({1.0f, 0.5f});
    rb->MoveRotation(30.0f);
    world.RunFrames(2);  // the first frame of a run may have no step
    EXPECT_NEAR(rb->position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(rb->transform()->eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(rb->velocity(), Vector2::zero()) << "the move's velocity lasts one step";
    EXPECT_EQ(rb->angularVelocity(), 0.0f);
    // A leftover speed of 50 would carry the lift 10 units further in this time.
    world.RunSeconds(0.2f);
    EXPECT_NEAR(rb->position().x, 1.0f, 1e-4f);
}

TEST(Queries2D, RaycastFindsTheNearestColliderItMaySee) {
    TestWorld world;
    GameObject& near = world.Create("Near");
    near.transform()->SetPosition({3.0f, 0.0f, 0.0f});
    near.AddComponent<BoxCollider2D>(Vector2(1.0f, 1.0f));
    GameObject& far = world.Create("Far");
    far.transform()->SetPosition({6.0f, 0.0f, 0.0f});
    far.AddComponent<CircleCollider2D>(0.5f);
    GameObject& sensor = world.Create("Sensor");
    sensor.transform()->SetPosition({1.5f, 0.0f, 0.0f});
    sensor.AddComponent<BoxCollider2D>(Vector2(0.2f, 2.0f))->SetIsTrigger(true);

    // Triggers count as hits to begin with, so the sensor, centred at 1.5 and 0.2 wide, is met
    // first at 1.4.
    RaycastHit2D hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), &sensor);
    EXPECT_NEAR(hit.distance, 1.4f, 1e-3f);

    // The switch is static and not an argument of the query, so it also keeps the sensor out of
    // the raycasts further down.
    Physics2D::queriesHitTriggers = false;
    hit = Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f);  // any length of direction
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), &near);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    // The fraction is of the maximum distance, not of the direction's length: 2.5 / 10 = 0.25.
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-4f);

    near.layer = 8;
    // The mask has every bit set but number 8, so the near box is skipped and the ray goes on to
    // the circle at 6 - 0.5 = 5.5.
    hit = Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, ~(1 << 8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), &far);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.fraction, 0.55f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f, ~(1 << 8))) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 0.0f})) << "no direction";
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}));

    // Starting inside a collider hits it where the ray starts.
    hit = Physics2D::Raycast({6.1f, 0.0f}, {0.0f, 1.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), &far);
    EXPECT_EQ(hit.distance, 0.0f);
    // Exact equality holds because the result is the ray's own origin, not a computed surface
    // point.
    EXPECT_EQ(hit.point, Vector2(6.1f, 0.0f));
}

TEST(Queries2D, OverlapsAndBoundsFollowTheShapesAsPlaced) {
    TestWorld world;
    // An L: the notch at the top right is outside.
    GameObject& ell = world.Create("Ell");
    // The inner corner is at (1, 1), so (1.5, 1.5) lies 0.5 from both notch walls: a circle of 0.4
    // misses and one of 0.6 touches. A shape filled out to its convex outline would already meet
    // the smaller circle.
    ell.AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), ell.GetComponent<PolygonCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), ell.GetComponent<PolygonCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 1.5f}, 0.4f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 1.5f}, 0.6f), ell.GetComponent<PolygonCollider2D>());

    // A round outline of 16 points, more than one convex part can take: no gaps between the parts.
    GameObject& round = world.Create("Round");
    round.transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    std::vector<Vector2> rim;
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) * 22.5f * Mathf::Deg2Rad;
        rim.push_back({std::cos(a), std::sin(a)});
    }
    auto* disc = round.AddComponent<PolygonCollider2D>(rim);
    // Probes go round at twice the corner count, shifted by 3 degrees so that they do not line up
    // with the corners. At 0.9 they are still inside the flat edges, which come as near as
    // cos(11.25 degrees) = 0.98 to the centre.
    for (int k = 0; k < 32; ++k) {
        const float a = (static_cast<float>(k) * 11.25f + 3.0f) * Mathf::Deg2Rad;
        EXPECT_EQ(Physics2D::OverlapPoint({-10.0f + 0.9f * std::cos(a), 0.9f * std::sin(a)}), disc) << k;
        EXPECT_EQ(Physics2D::OverlapPoint({-10.0f + 0.5f * std::cos(a), 0.5f * std::sin(a)}), disc) << k;
    }
    // The topmost corner (k = 4, at 90 degrees) is at height 1, so 1.05 is just outside.
    EXPECT_EQ(Physics2D::OverlapPoint({-10.0f, 1.05f}), nullptr);

    // A 2 x 1 box turned 90 degrees, scaled 2 in x, its offset along its own x.
    GameObject& turned = world.Create("Turned");
    turned.transform()->SetPosition({10.0f, 0.0f, 3.0f});
    turned.transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
    turned.transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    // Scale comes first, then rotation, then position. The box becomes 4 x 1 and its offset 1
    // along its own x; the quarter turn points both up, so the centre is (10, 1) and the box spans
    // y from -1 to 3.
    auto* box = turned.AddComponent<BoxCollider2D>(Vector2(2.0f, 1.0f));
    box->SetOffset({0.5f, 0.0f});
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.center.y, 1.0f, 1e-4f);
    // The bounds take their depth from the transform, as 2D shapes have none.
    EXPECT_NEAR(b.center.z, 3.0f, 1e-4f);
    EXPECT_NEAR(b.extents.x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 2.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({10.0f, 2.9f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({10.6f, 1.0f}), nullptr);

    // Of several, the one made first; all of them with OverlapCircleAll; layers filtered.
    GameObject& other = world.Create("Other");
    // Radius 3 round the origin covers (1.5, 0.5), which the L covers as well, but does not reach
    // the disc at -10 or the box at 10.
    other.AddComponent<CircleCollider2D>(3.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), ell.GetComponent<PolygonCollider2D>());
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0.5f}, 0.1f).size(), 2u);
    // Layer 2 is left out by the default mask, so the later circle now answers; asking with
    // AllLayers brings the L back.
    ell.layer = 2;  // "Ignore Raycast"
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), other.GetComponent<CircleCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}, Physics2D::AllLayers),
              ell.GetComponent<PolygonCollider2D>());
}

// Such colliders may exist as components but must not take part: no contact with a sweeping
// trigger, no overlap and no ray hit at their place.
TEST(Queries2D, ShapesTooSmallOrBrokenToSimulateAreLeftOut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<Collider2D*(GameObject&)> make;
    };
    const Case cases[] = {
        {"box of size zero",
         [](GameObject& g) { return g.AddComponent<BoxCollider2D>(Vector2(0.0f, 0.0f)); }},
        {"flat box", [](GameObject& g) { return g.AddComponent<BoxCollider2D>(Vector2(1.0f, 0.0f)); }},
        {"box of size NaN",
         [nan](GameObject& g) { return g.AddComponent<BoxCollider2D>(Vector2(nan, 1.0f)); }},
        {"circle of radius 0", [](GameObject& g) { return g.AddComponent<CircleCollider2D>(0.0f); }},
        {"circle of radius NaN", [nan](GameObject& g) { return g.AddComponent<CircleCollider2D>(nan); }},
        {"polygon of two points",
         [](GameObject& g) {
             return g.AddComponent<PolygonCollider2D>(std::vector<Vector2>{{0, 0}, {1, 1}});
         }},
        {"polygon on a line",
         [](GameObject& g) {
             // Four points would be enough for a polygon, but they enclose no area.
             return g.AddComponent<PolygonCollider2D>(
                 std::vector<Vector2>{{-1, 0}, {0, 0}, {1, 0}, {0.5f, 0}});
         }},
        {"polygon with NaN points",
         [nan](GameObject& g) {
             return g.AddComponent<PolygonCollider2D>(std::vector<Vector2>{{nan, 0}, {1, nan}, {nan, nan}});
         }},
        {"box scaled to nothing",
         [](GameObject& g) {
             // The size itself is valid here; only the transform's scale makes the width zero.
             g.transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
             return g.AddComponent<BoxCollider2D>(Vector2(1.0f, 1.0f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        std::vector<ContactEvent> log;
        GameObject& broken = world.Create("Broken");
        c.make(broken);
        broken.AddComponent<ContactRecorder>()->log = &log;
        // A kinematic trigger sweeps across where the shape would be.
        GameObject& sweeper = world.Create("Sweeper");
        sweeper.transform()->SetPosition({-2.0f, 0.0f, 0.0f});
        auto* rb = sweeper.AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        // From x = -2 at 4 per second the sweeper ends near 2. It crosses the origin on the way,
        // and its rear face at 1.5 is then clear of the two queries at x = 0.
        rb->SetVelocity({4.0f, 0.0f});
        sweeper.AddComponent<BoxCollider2D>(Vector2(1.0f, 1.0f))->SetIsTrigger(true);
        world.RunSeconds(1.0f);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(Physics2D::OverlapCircle({0.0f, 0.0f}, 0.01f), nullptr);
        EXPECT_FALSE(Physics2D::Raycast({0.0f, -5.0f}, {0.0f, 1.0f}, 10.0f));  // the sweeper has passed
    }
}

}  // namespace
