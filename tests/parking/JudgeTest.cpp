// The parking judge: difficulty, the bounding-box share, the thresholds and the barrier hits, on colliders
// placed in a fixture and moved between physics steps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "tests/parking/ParkingFixture.h"

using namespace engine;
using namespace parking_test;
using parking::CarCollisions;
using testing_support::TestWorld;

namespace {

// The car's hull is 100 m long so that every threshold is a whole number of metres of it.
const Vector3 kLongHull{1.0f, 1.0f, 100.0f};
// The car starts here: the controller puts every car at height 2 over its start marker.
const Vector3 kStart{0.0f, 2.0f, 0.0f};

// A bay around the car whose far end leaves `inside` metres of the 100-m hull in it.
GameObject& BayHolding(TestWorld& world, float inside) {
    return MakeBay(world, {-2.0f, 0.0f, -51.0f}, {2.0f, 4.0f, -50.0f + inside});
}

TEST(Judge, DifficultySetsAllowanceCounterAndThreshold) {
    struct Case {
        int difficulty;
        int allowance;
        const char* shown;
        float threshold;
    };
    const Case cases[] = {
        {0, 3, "03", 80.0f}, {1, 2, "02", 95.0f}, {2, 0, "01", 99.0f}, {5, 4, "editor", 42.0f}};
    for (const Case& c : cases) {
        TestWorld world;
        PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, c.difficulty);
        Car car = MakeCar(world, kStart, kLongHull);
        car.judge->numberOfCollision = 4;  // what the editor gave this car
        car.judge->LevelCompletePercentage = 42.0f;
        car.counter->text = "editor";
        world.Frame();
        EXPECT_EQ(car.judge->numberOfCollision, c.allowance) << c.difficulty;
        EXPECT_EQ(car.counter->text, c.shown) << c.difficulty;
        EXPECT_EQ(car.judge->LevelCompletePercentage, c.threshold) << c.difficulty;
    }
}

TEST(Judge, ShareOfTheCarBoxInsideTheBayBox) {
    TestWorld world;
    auto& carBox = world.Create("CarBox");
    carBox.transform()->SetPosition({0, 1, 0});
    auto* car = carBox.AddComponent<BoxCollider>(Vector3{2, 1, 4});
    auto& bayBox = world.Create("BayBox");
    bayBox.transform()->SetPosition({0, 1, 0});
    auto* bay = bayBox.AddComponent<BoxCollider>(Vector3{3, 1, 10});

    EXPECT_FLOAT_EQ(CarCollisions::CalculateBoundingBoxIntersectionPercentage(car, bay), 100.0f);
    // Turned a quarter, the car's world box is 4 wide: only 3 of it fits, though the car itself would.
    carBox.transform()->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(CarCollisions::CalculateBoundingBoxIntersectionPercentage(car, bay), 75.0f, 1e-3f);
    // Half turned, the box is 3 x 4.24 x 4.24 around the car's 2 x 4: (3 * 4.24) / (4.24 * 4.24).
    carBox.transform()->SetEulerAngles({0, 45, 0});
    EXPECT_NEAR(CarCollisions::CalculateBoundingBoxIntersectionPercentage(car, bay),
                3.0f / (3.0f * std::sqrt(2.0f)) * 100.0f, 1e-2f);
    // The denominator is the car: a bay inside the car reads its share of the car, not 100.
    carBox.transform()->SetEulerAngles({0, 0, 0});
    EXPECT_NEAR(CarCollisions::CalculateBoundingBoxIntersectionPercentage(bay, car), 8.0f / 30.0f * 100.0f,
                1e-3f);
    // Apart, or merely touching, nothing is inside.
    bayBox.transform()->SetPosition({2.5f, 1, 0});
    EXPECT_EQ(CarCollisions::CalculateBoundingBoxIntersectionPercentage(car, bay), 0.0f);
    bayBox.transform()->SetPosition({20, 1, 0});
    EXPECT_EQ(CarCollisions::CalculateBoundingBoxIntersectionPercentage(car, bay), 0.0f);
    EXPECT_EQ(CarCollisions::CalculateBoundingBoxIntersectionPercentage(nullptr, bay), 0.0f);

    const Bounds none =
        CarCollisions::GetIntersectionBounds(Bounds({0, 0, 0}, {1, 1, 1}), Bounds({5, 0, 0}, {1, 1, 1}));
    EXPECT_EQ(none.center, Vector3::zero());
    EXPECT_EQ(none.size(), Vector3::zero());
}

TEST(Judge, WinsAtEachThresholdAndNotJustUnder) {
    struct Case {
        int difficulty;
        float inside;  // metres of the 100-m hull in the bay: the share in percent
        bool wins;
    };
    const Case cases[] = {{0, 80.0f, true},   {0, 79.99f, false}, {1, 95.0f, true},
                          {1, 94.99f, false}, {2, 99.0f, true},   {2, 98.99f, false}};
    for (const Case& c : cases) {
        TestWorld world;
        PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, c.difficulty);
        Car car = MakeCar(world, kStart, kLongHull);
        Controller level = MakeController(world, {car.object});
        BayHolding(world, c.inside);
        world.RunSeconds(1.5f);  // the measuring collider is known one second in
        EXPECT_NEAR(car.judge->percentageInside, c.inside, 1e-3f) << c.difficulty << " " << c.inside;
        EXPECT_EQ(car.judge->isLevelCompleted, c.wins) << c.difficulty << " " << c.inside;
        EXPECT_EQ(level.Shown("CompletePanel_1"), c.wins) << c.difficulty << " " << c.inside;
        if (c.wins) {
            EXPECT_EQ(car.body->drag, 100.0f);
        }
    }
}

TEST(Judge, NothingIsMeasuredBeforeTheMeasuringColliderIsKnown) {
    TestWorld world;
    Car car = MakeCar(world, kStart, kLongHull);
    car.judge->nameCollider = "NoSuchChild";
    BayHolding(world, 100.0f);
    world.RunSeconds(3.0f);
    EXPECT_EQ(car.judge->percentageInside, 0.0f);
    EXPECT_FALSE(car.judge->isLevelCompleted);
}

// In a frame with several physics steps, places the car at one share for the first step and at another for
// the later ones.
class StepMover : public MonoBehaviour {
public:
    Car car;
    float firstInside = 0.0f;  // metres of the hull in the bay in the frame's first step
    float laterInside = 0.0f;  // and in its later steps
    int steps = 0;
    void FixedUpdate() override {
        // The bay ends at z = 0, so a hull centred at z holds 50 - z metres of itself in it.
        car.MoveTo({0.0f, 2.0f, 50.0f - (steps++ == 0 ? firstInside : laterInside)});
    }
};

TEST(Judge, OnlyTheLastMeasurementOfAFrameIsJudged) {
    for (const bool lastIsLower : {true, false}) {
        TestWorld world;
        Car car = MakeCar(world, {0.0f, 2.0f, 10.0f}, kLongHull);
        MakeBay(world, {-2.0f, 0.0f, -200.0f}, {2.0f, 4.0f, 0.0f});
        world.RunSeconds(1.5f);
        ASSERT_NEAR(car.judge->percentageInside, 40.0f, 1e-3f);
        auto* mover = world.Make<StepMover>("Mover");
        mover->car = car;
        mover->firstInside = lastIsLower ? 90.0f : 40.0f;  // low difficulty wins from 80
        mover->laterInside = lastIsLower ? 40.0f : 90.0f;
        Engine::Get().frameTime = 0.07f;
        world.Frame();
        Engine::Get().frameTime = 1.0f / 60.0f;
        ASSERT_GE(mover->steps, 2);
        EXPECT_EQ(car.judge->isLevelCompleted, !lastIsLower) << lastIsLower;
    }
}

const Vector3 kSmallHull{2.0f, 1.0f, 4.0f};

int FailsReported() {
    int n = 0;
    for (const auto& line : Debug::Captured()) n += line.message.rfind("Level_Fail_", 0) == 0;
    return n;
}

TEST(Judge, BarrierHitsCountDownAndFailAtTheLastOne) {
    struct Case {
        int difficulty;
        std::vector<std::string> shownAfterEachHit;
    };
    const Case cases[] = {{0, {"02", "01", "00"}}, {1, {"01", "00"}}, {2, {"00"}}};
    for (const Case& c : cases) {
        TestWorld world;
        PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, c.difficulty);
        Car car = MakeCar(world, kStart, kSmallHull);
        Controller level = MakeController(world, {car.object});
        MakeBarrier(world, {5.0f, 0.0f, -5.0f}, {6.0f, 4.0f, 5.0f});
        world.RunSeconds(1.5f);
        for (std::size_t i = 0; i < c.shownAfterEachHit.size(); ++i) {
            EXPECT_FALSE(level.Shown("FailPanel_1")) << c.difficulty << " hit " << i;
            Hit(world, car);
            EXPECT_EQ(car.counter->text, c.shownAfterEachHit[i]) << c.difficulty << " hit " << i;
            world.RunSeconds(1.1f);  // the hit gate opens again
        }
        EXPECT_TRUE(level.Shown("FailPanel_1")) << c.difficulty;
        EXPECT_EQ(FailsReported(), 1) << c.difficulty;

        // Once failed, more hits do not fail again.
        Hit(world, car);
        world.RunSeconds(1.1f);
        Hit(world, car);
        EXPECT_EQ(FailsReported(), 1) << c.difficulty;
        EXPECT_EQ(car.counter->text, "00") << c.difficulty;
    }
}

TEST(Judge, HitsWithinTheGateOrDuringTheWarningBlinkDoNotCount) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, 0);
    Car car = MakeCar(world, kStart, kSmallHull);
    MakeBarrier(world, {5.0f, 0.0f, -5.0f}, {6.0f, 4.0f, 5.0f});
    MakeZone(world, "Wall", "Untagged", {-6.0f, 0.0f, -5.0f}, {-5.0f, 4.0f, 5.0f}, false);
    world.RunSeconds(1.5f);

    Hit(world, car);
    Hit(world, car);  // well within a second of the first
    EXPECT_EQ(car.judge->numberOfCollision, 2);
    EXPECT_EQ(car.counter->text, "02");

    world.RunSeconds(1.1f);
    car.warning->GetComponent<Image>()->SetEnabled(true);  // the blink shows the icon
    Hit(world, car);
    EXPECT_EQ(car.judge->numberOfCollision, 2);
    car.warning->GetComponent<Image>()->SetEnabled(false);

    car.MoveTo({-4.5f, 2.0f, 0.0f});  // a wall that is no barrier
    world.RunFrames(3);
    car.MoveTo({0.0f, 2.0f, 0.0f});
    world.RunFrames(3);
    EXPECT_EQ(car.judge->numberOfCollision, 2);

    Hit(world, car);
    EXPECT_EQ(car.judge->numberOfCollision, 1);
    EXPECT_EQ(car.counter->text, "01");
}

TEST(Judge, AWinIsFinalHitsAndLaterSharesChangeNothing) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, 0);
    Car car = MakeCar(world, kStart, kSmallHull);
    Controller level = MakeController(world, {car.object});
    MakeBarrier(world, {5.0f, 0.0f, -5.0f}, {6.0f, 4.0f, 5.0f});
    MakeBay(world, {-2.0f, 0.0f, 20.0f}, {2.0f, 4.0f, 30.0f});
    world.RunSeconds(1.5f);
    car.MoveTo({0.0f, 2.0f, 25.0f});
    world.RunFrames(5);
    ASSERT_TRUE(car.judge->isLevelCompleted);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1000);

    // Out of the bay and in again: the share rises above the threshold once more, but the level is won.
    car.MoveTo({0.0f, 2.0f, 0.0f});
    world.RunFrames(5);
    car.MoveTo({0.0f, 2.0f, 25.0f});
    world.RunFrames(5);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1000);

    car.MoveTo({0.0f, 2.0f, 0.0f});
    world.RunFrames(3);
    for (int i = 0; i < 3; ++i) {
        Hit(world, car);
        world.RunSeconds(1.1f);
    }
    EXPECT_EQ(car.judge->numberOfCollision, 3);
    EXPECT_FALSE(level.Shown("FailPanel_1"));
}

TEST(Judge, FreeModeCarOnlyMarksTheCar) {
    TestWorld world;
    Car car = MakeCar(world, kStart, kSmallHull);
    car.judge->FreeMode = true;
    MakeBarrier(world, {5.0f, 0.0f, -5.0f}, {6.0f, 4.0f, 5.0f});
    MakeBay(world, {-5.0f, 0.0f, -5.0f}, {5.0f, 4.0f, 5.0f});
    world.RunSeconds(1.5f);
    Hit(world, car);
    EXPECT_EQ(car.judge->percentageInside, 0.0f);
    EXPECT_FALSE(car.judge->isLevelCompleted);
    EXPECT_EQ(car.judge->numberOfCollision, 3);
}

}  // namespace

TEST(Judge, NoWinAfterAFailUntilTheExtraChanceReopensPlay) {
    TestWorld world;
    PlayerPrefs::SetInt(Keys::DIFFICULTYLevel, 2);  // one counted hit fails
    Car car = MakeCar(world, kStart, kSmallHull);
    Controller level = MakeController(world, {car.object});
    MakeBarrier(world, {5.0f, 0.0f, -5.0f}, {6.0f, 4.0f, 5.0f});
    MakeBay(world, {-2.0f, 0.0f, 20.0f}, {2.0f, 4.0f, 30.0f});
    world.RunSeconds(1.5f);
    Hit(world, car);
    ASSERT_TRUE(level.Shown("FailPanel_1"));

    // Into the bay during the same spell of play: the failed attempt is not won.
    car.MoveTo({0.0f, 2.0f, 25.0f});
    world.RunFrames(5);
    EXPECT_FALSE(car.judge->isLevelCompleted);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 0);

    // The extra chance gives play back, and the bay wins it.
    car.MoveTo({0.0f, 2.0f, 0.0f});
    world.RunFrames(3);
    level.manager->GetExtraChanceReward();
    car.MoveTo({0.0f, 2.0f, 25.0f});
    world.RunFrames(5);
    EXPECT_TRUE(car.judge->isLevelCompleted);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::coins), 1000);
}
