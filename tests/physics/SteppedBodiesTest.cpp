// Bodies that game code moves by setting their position each physics step (frozen dynamic bodies without
// gravity, as the puzzle's cars are): they must hear their contacts and never push what they run into.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Slides its object along `step` every physics step, as a puzzle car does.
class Slider : public MonoBehaviour {
public:
    Vector3 step;
    void FixedUpdate() override { transform()->SetPosition(transform()->position() + step); }
};

GameObject& SteppedBox(TestWorld& world, const std::string& name, const Vector3& position) {
    GameObject& go = MakeBox(world, name, Kind::Dynamic, position, false, {0.8f, 0.8f, 1.8f});
    go.GetComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeAll;
    return go;
}

TEST(SteppedBodies, ReportEntersWithBodiesStaticsAndTriggersWithoutPushing) {
    struct Case {
        const char* what;
        Kind kind;
        bool trigger;
        const char* expected;  // the enter the slider hears
    };
    const Case cases[] = {
        {"another stepped body", Kind::Dynamic, false, "Car>CollisionEnter:Other"},
        {"a static collider", Kind::Static, false, "Car>CollisionEnter:Other"},
        {"a static trigger", Kind::Static, true, "Car>TriggerEnter:Other"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        std::vector<std::string> log;
        GameObject& car = SteppedBox(world, "Car", {0.0f, 0.5f, 0.0f});
        GameObject& other = c.kind == Kind::Dynamic ? SteppedBox(world, "Other", {0.0f, 0.5f, 3.0f})
                                                    : MakeBox(world, "Other", c.kind, {0.0f, 0.5f, 3.0f},
                                                              c.trigger, {0.8f, 0.8f, 0.8f});
        Listen(car, log);
        Listen(other, log);
        car.AddComponent<Slider>()->step = {0.0f, 0.0f, 0.3f};
        const Vector3 otherStart = other.transform()->position();
        world.RunSeconds(0.5f);  // 25 steps carry the car 7.5 units: through and past the other

        EXPECT_EQ(Count(log, c.expected), 1) << c.what;
        if (c.kind == Kind::Dynamic) {
            EXPECT_EQ(Count(log, "Other>CollisionEnter:Car"), 1) << c.what;
        }
        EXPECT_LT(Vector3::Distance(other.transform()->position(), otherStart), 1e-4f)
            << c.what << ": pushed";
        EXPECT_NEAR(car.transform()->position().x, 0.0f, 1e-4f) << c.what << ": the slider was pushed aside";
    }
}

TEST(SteppedBodies, NeighboursAtRestAGapApartHearNothingUntilOneMovesIn) {
    TestWorld world;
    std::vector<std::string> log;
    GameObject& a = SteppedBox(world, "A", {0.0f, 0.5f, 0.0f});
    GameObject& b = SteppedBox(world, "B", {1.0f, 0.5f, 0.0f});  // side by side, 0.2 apart
    GameObject& c = SteppedBox(world, "C", {0.0f, 0.5f, 2.0f});  // nose to tail, 0.2 apart
    Listen(a, log);
    Listen(b, log);
    Listen(c, log);
    world.RunSeconds(0.2f);
    EXPECT_TRUE(log.empty());

    a.AddComponent<Slider>()->step = {0.0f, 0.0f, 0.1f};
    world.RunSeconds(0.1f);
    EXPECT_EQ(Count(log, "A>CollisionEnter:C"), 1);
    EXPECT_EQ(Count(log, "A>CollisionEnter:B"), 0);
}

}  // namespace
