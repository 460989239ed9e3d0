// Cars on a fixture grid: which way a swipe moves them, the swipe threshold, the bump, both exits and a car
// yielding to another on its road.
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "parkingjam/EnvironmentController.h"
#include "parkingjam/GameUIController.h"
#include "tests/parkingjam/PuzzleFixture.h"

using namespace puzzle_test;
using parkingjam::FinishStage;
using parkingjam::UITouchHandler;

namespace {

// Looked up on each call, because every test builds its own Puzzle and a kept pointer would belong
// to an earlier one.
parkingjam::UITouchHandler* Handler() {
    return engine::FindObjectOfType<UITouchHandler>();
}

// Compares x and z only, the two axes of the ground plane; `what` names the case when a check
// fails.
void ExpectDirection(const MovableController* car, const Vector3& expected, const std::string& what) {
    EXPECT_TRUE(car->isMoving) << what;
    EXPECT_NEAR(car->movementDirection.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(car->movementDirection.z, expected.z, 1e-5f) << what;
}

TEST(Cars, ASwipeMovesACarAlongItsOwnAxisByTheFingersComponentOnThatAxis) {
    struct Case {
        int car;  // 0 lies along z, 1 along x
        Vector2 drag;
        Vector3 direction;
    };
    // The sign of the drag along the car's axis picks the direction, even when the other component
    // is larger: (-60, 100) sends car 1 to the left. A drag with nothing on that axis, such as
    // (100, 0) for car 0, moves the car in the positive direction.
    const Case cases[] = {
        {0, {0, 100}, {0, 0, 1}},    {0, {0, -100}, {0, 0, -1}}, {0, {100, 0}, {0, 0, 1}},
        {1, {100, 0}, {1, 0, 0}},    {1, {-100, 0}, {-1, 0, 0}}, {1, {0, 100}, {1, 0, 0}},
        {1, {-60, 100}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new puzzle for each case, since a car already on its way would spoil the next one.
        Puzzle puzzle(Database({{6, 8, {{0, 0, 2, 0}, {0, 4, 6, 90}}}}));
        ASSERT_TRUE(puzzle.StartPlay());
        MovableController* car = Puzzle::Car(c.car);
        puzzle.Swipe(car, c.drag);
        ExpectDirection(car, c.direction,
                        "car " + std::to_string(c.car) + " drag " + std::to_string(c.drag.x) + "," +
                            std::to_string(c.drag.y));
    }
}

// The threshold is strict: exactly 50 pixels is still no swipe.
TEST(Cars, ADragOfFiftyPixelsDoesNothingAndFiftyOneMovesTheCar) {
    Puzzle puzzle(Database({OneCarLevel()}));
    ASSERT_TRUE(puzzle.StartPlay());
    MovableController* car = Puzzle::Car(0);
    UITouchHandler* handler = Handler();
    const Vector2 press = Puzzle::RoofPoint(car);
    handler->Press(press);
    ASSERT_TRUE(handler->isMouseDown);
    handler->Drag(press + Vector2{0.0f, 50.0f});
    EXPECT_FALSE(car->isMoving);
    EXPECT_FALSE(UITouchHandler::CanReplay);
    // Only one pixel beyond the previous drag, so the distance must be measured from the press
    // point and not from the last position.
    handler->Drag(press + Vector2{0.0f, 51.0f});
    EXPECT_TRUE(car->isMoving);
    EXPECT_TRUE(UITouchHandler::CanReplay);
    EXPECT_FALSE(handler->isMouseDown);  // one press moves one car once
}

// In both cases the press itself is refused, so no drag can follow from it.
TEST(Cars, APressOffTheCarsOrOnAGreyedCarMovesNothing) {
    Puzzle puzzle(Database({OneCarLevel()}));
    ASSERT_TRUE(puzzle.StartPlay());
    UITouchHandler* handler = Handler();
    handler->Press({5.0f, 5.0f});
    EXPECT_FALSE(handler->isMouseDown);
    MovableController* car = Puzzle::Car(0);
    car->SetInteractable(false);
    // The same roof point that takes hold of the car in the test above; only the interactable flag
    // differs.
    handler->Press(Puzzle::RoofPoint(car));
    EXPECT_FALSE(handler->isMouseDown);
}

// There is no free cell between the two cars, so the bumping car must end exactly where it began.
TEST(Cars, ABumpSendsTheCarBackToItsCellAndTiltsTheOtherOnceWithoutMovingIt) {
    // Car 0 points up the screen just below car 1, which lies across its way.
    Puzzle puzzle(Database({{5, 6, {{0, 2, 3, 0}, {0, 2, 2, 90}}}}));
    ASSERT_TRUE(puzzle.StartPlay());
    MovableController* mover = Puzzle::Car(0);
    MovableController* other = Puzzle::Car(1);
    const Vector3 start = mover->transform()->position();
    const Vector3 otherStart = other->transform()->position();
    puzzle.Swipe(mover, {0.0f, 100.0f});
    int tilts = 0;
    bool wasTilting = false;
    bool bumped = false;
    for (int frame = 0; frame < 90; ++frame) {
        puzzle.world.Frame();
        // Counts the frames on which a tilt begins, not those on which it lasts, so one long tilt
        // counts once and a repeated one twice.
        if (other->IsTilting() && !wasTilting) ++tilts;
        wasTilting = other->IsTilting();
        // The bump is over before the loop ends, so the flag is latched when seen; afterwards it
        // must be false again.
        bumped = bumped || mover->isCollisionMovement;
    }
    EXPECT_TRUE(bumped);
    EXPECT_EQ(tilts, 1);
    EXPECT_FALSE(mover->isMoving);
    EXPECT_FALSE(mover->isCollisionMovement);
    EXPECT_LT(engine::Vector3::Distance(mover->transform()->position(), start), 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(other->transform()->position(), otherStart), 1e-4f);
    EXPECT_FALSE(other->IsTilting());
    EXPECT_FALSE(GameController::WinStage);
}

// Both cars get the same upward swipe and leave by the top road; the one facing down does so in
// reverse.
TEST(Cars, ForwardAndReversingCarsLeaveByTheirRoadsTheReversingOneFromFurtherOut) {
    for (int angle : {0, 180}) {
        // The same cells either way: rows 3 and 4 of column 2, facing up (0) or down (180) the screen.
        const int anchorY = angle == 0 ? 3 : 4;
        // Turning by 180 degrees also moves the anchor, from (2, 3) to (1, 4), to cover the same
        // two cells.
        Puzzle puzzle(Database({{5, 6, {{0, angle == 0 ? 2 : 1, anchorY, angle}}}}));
        ASSERT_TRUE(puzzle.StartPlay());
        MovableController* car = Puzzle::Car(0);
        ASSERT_NE(car, nullptr);
        puzzle.Swipe(car, {0.0f, 100.0f});
        EXPECT_EQ(car->isMovingBackwards, angle == 180);
        float edgeZ = -1.0f;
        engine::Transform* road = nullptr;
        const bool won = puzzle.RunUntil(
            [&] {
                // Noted during the run, because the car has left the level by the time it is won.
                if (car->IsFinishing()) road = car->Road();
                // The -1 means not yet recorded, so only the first rotating frame counts; the
                // positions expected here are positive.
                if (car->finishSnap.stage == FinishStage::ROTATING && edgeZ < 0.0f)
                    edgeZ = car->finishSnap.position.z;
                return GameController::WinStage;
            },
            5.0f);
        EXPECT_TRUE(won) << angle;
        EXPECT_EQ(road, parkingjam::LevelController::Environment->topRoad) << angle;
        // The forward car turns at z = 6, the depth of the six-row grid; the reversing one goes
        // 1.5 further, to 7.5.
        EXPECT_NEAR(edgeZ, angle == 0 ? 6.0f : 7.5f, 1e-3f) << angle;
        EXPECT_TRUE(parkingjam::LevelObjectsSpawner::IsMovablesEmpty());
    }
}

TEST(Cars, ACarReachingARoadThatAnotherExitingCarIsComingAlongWaitsForIt) {
    // Both leave by the top road, which runs to the right: car 1 on the right enters it ahead of car 0.
    Puzzle puzzle(Database({{5, 6, {{0, 1, 4, 0}, {0, 3, 4, 0}}}}));
    ASSERT_TRUE(puzzle.StartPlay());
    MovableController* behind = Puzzle::Car(0);
    MovableController* ahead = Puzzle::Car(1);
    puzzle.Swipe(behind, {0.0f, 100.0f});
    puzzle.Swipe(ahead, {0.0f, 100.0f});
    bool waited = false;
    const bool won = puzzle.RunUntil(
        [&] {
            // Car 1 is looked up anew before `ahead` is read, since it drops out of the level once
            // it has driven off. The wait lasts only some frames and so is latched.
            if (Puzzle::Car(1)) waited = waited || ahead->IsWaitingForOtherCarToPass();
            return GameController::WinStage;
        },
        8.0f);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(won);
}

}  // namespace

namespace {

// The car must have settled away from its start first, otherwise being back on its cell would
// prove nothing.
TEST(Cars, AReplayPutsEveryCarBackOnItsCellAndKeepsTheObstacles) {
    // Car 0 has a free row before car 1: its bump settles it one cell on.
    Puzzle puzzle(Database({{5, 6, {{0, 2, 3, 0}, {0, 2, 1, 90}}, {{0, 0, 0}}}}));
    ASSERT_TRUE(puzzle.StartPlay());
    MovableController* mover = Puzzle::Car(0);
    const Vector3 start = mover->transform()->position();
    auto* ui = engine::FindObjectOfType<parkingjam::GameUIController>();
    ui->ReplayButton();  // nothing moved yet: nothing to replay
    EXPECT_FALSE(parkingjam::LevelController::isReplaying);
    puzzle.Swipe(mover, {0.0f, 100.0f});
    puzzle.world.RunSeconds(1.0f);
    // Car 0 covers rows 3 and 4 and car 1 lies in row 1, so row 2 is free and the car settles
    // exactly one unit on.
    ASSERT_NEAR(mover->transform()->position().z, start.z + 1.0f, 1e-4f);
    ui->ReplayButton();
    EXPECT_TRUE(parkingjam::LevelController::isReplaying);
    // The replay runs over several frames; positions and counts are final only when the flag has
    // dropped.
    ASSERT_TRUE(puzzle.RunUntil([] { return !parkingjam::LevelController::isReplaying; }, 5.0f));
    // Fetched again by index instead of using `mover`, which need not be valid after a replay.
    MovableController* back = Puzzle::Car(0);
    ASSERT_NE(back, nullptr);
    EXPECT_LT(engine::Vector3::Distance(back->transform()->position(), start), 1e-4f);
    // Still two cars and one obstacle: the replay must neither lose pieces nor add a second set.
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::MovablesCount(), 2);
    EXPECT_EQ(parkingjam::LevelObjectsSpawner::obstacles().size(), 1u);
    EXPECT_TRUE(Puzzle::Shown("Obstacle0"));
}

}  // namespace
