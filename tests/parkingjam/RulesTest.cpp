// The puzzle's rules that are plain arithmetic: grid placement, the coin award, snapping, tilt signs, swipe
// directions, hit reactions and bounce steps.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "parkingjam/GridPlacement.h"
#include "parkingjam/Level.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/LevelDatabase.h"
#include "parkingjam/LevelObjectsSpawner.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/ObstacleController.h"
#include "parkingjam/TutorialController.h"
#include "tests/support/TestWorld.h"

using namespace parkingjam;
using engine::Vector2;
using engine::Vector3;

namespace {

// Each axis is compared by itself, so a failure shows which one is off, and the text in what names
// the case. EXPECT is used, not ASSERT, so all three axes are reported.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The offset is half the piece's size, (0.5, -1) for a 1 x 2 piece, turned by the angle. The
// position adds it to a corner of the cell, and that corner changes with the angle: position minus
// offset gives (0, 8), (1, 8), (1, 7) and (0, 7) in x and z for 0, 90, 180 and 270. These are the
// four corners of cell (0, 0), which lies between z = 7 and z = 8 because rows are counted down
// from the level's depth of 8.
TEST(GridPlacement, PlacesByAngleAndNegativeAnglesAsTheirEquivalents) {
    testing_support::TestWorld world;
    struct Case {
        int angle;
        Vector3 offset;
        Vector3 position;
    };
    // A 1 x 2 car at cell (0, 0) of a 6 x 8 level.
    const Case cases[] = {
        {0, {0.5f, 0.0f, -1.0f}, {0.5f, 0.0f, 7.0f}},
        {90, {-1.0f, 0.0f, -0.5f}, {0.0f, 0.0f, 7.5f}},
        {180, {-0.5f, 0.0f, 1.0f}, {0.5f, 0.0f, 8.0f}},
        {270, {1.0f, 0.0f, 0.5f}, {1.0f, 0.0f, 7.5f}},
    };
    for (const Case& c : cases) {
        auto& piece = world.Create("Piece");
        const Vector3 offset = GridPlacement::Place(piece.transform(), {1, 2}, {0, 0}, c.angle, 8);
        ExpectNear(offset, c.offset, "offset at " + std::to_string(c.angle));
        ExpectNear(piece.transform()->position(), c.position, "position at " + std::to_string(c.angle));
        // Both yaws are wrapped to the range from 0 up to 360 first, so a transform that reports
        // -90 for a piece placed at 270 still agrees.
        EXPECT_NEAR(std::fmod(piece.transform()->eulerAngles().y + 360.0f, 360.0f),
                    std::fmod(c.angle + 360.0f, 360.0f), 1e-3f);
    }
    // Here the two results are compared with each other, not with written numbers. A 1 x 3 piece
    // at cell (2, 4) is used so that neither the size nor the cell is the same along both axes.
    for (auto [negative, positive] : {std::pair{-90, 270}, {-180, 180}, {-270, 90}}) {
        ExpectNear(GridPlacement::Position({1, 3}, {2, 4}, negative, 8),
                   GridPlacement::Position({1, 3}, {2, 4}, positive, 8), std::to_string(negative));
        ExpectNear(GridPlacement::Offset({1, 3}, negative), GridPlacement::Offset({1, 3}, positive),
                   std::to_string(negative));
    }
}

// Both a fresh level and a database with one level are asked for entries they don't have. The
// answer has to be a null pointer, so callers can test for it instead of checking the index
// themselves.
TEST(LevelData, ANewLevelIsFifteenSquareAndLookupsOutOfRangeGiveNothing) {
    const Level fresh;
    EXPECT_EQ(fresh.size, (Vector2Int{15, 15}));
    EXPECT_TRUE(fresh.movableObjects.empty());
    EXPECT_EQ(fresh.GetObstacle(0), nullptr);
    LevelDatabase database;
    database.levels.push_back(std::make_shared<Level>());
    EXPECT_NE(database.GetLevel(0), nullptr);
    // With one level stored, -1 is just before the valid range, 1 is the first index past it and 1
    // << 30 is far outside. The obstacle and car lists are empty here, so every index is out of
    // range for them.
    for (int index : {-1, 1, 1 << 30}) {
        EXPECT_EQ(database.GetLevel(index), nullptr) << index;
        EXPECT_EQ(database.GetObstacle(index), nullptr) << index;
        EXPECT_EQ(database.GetMovableObject(index), nullptr) << index;
    }
}

// The table has three bands. Up to 7 cars the award is 14 for even progress and 15 for odd, from 8
// to 12 it is twice the car count whatever the progress, and from 13 it is 24 or 25 by parity
// again.
TEST(CoinAward, FollowsTheCarCountAndTheParityOfTheProgress) {
    // The last row guards negative progress: -1 % 2 is -1 in C++, so a parity test written as == 1
    // would take it for even and give 24 instead of 25.
    for (auto [cars, progress, coins] : {std::tuple{4, 0, 14},
                                         {4, 1, 15},
                                         {7, 2, 14},
                                         {7, 3, 15},
                                         {8, 0, 16},
                                         {10, 5, 20},
                                         {12, 1, 24},
                                         {13, 0, 24},
                                         {13, 1, 25},
                                         {16, 7, 25},
                                         {13, -1, 25}}) {
        EXPECT_EQ(LevelController::CoinAward(cars, progress), coins) << cars << " cars at " << progress;
    }
}

// The expected cells follow from taking the offset off, pulling back a third of a cell along the
// direction of travel and rounding to the nearest cell. After 0.8 the anchor is at 7.8, less a
// third is 7.467, which rounds to 7 and puts the car back at z = 6. After 0.9 it is 7.567, which
// rounds to 8 and gives z = 7.
TEST(Snapping, ACarComesBackBeforeFiveSixthsOfACellAndSettlesOnePastIt) {
    const Vector3 offset{0.5f, 0.0f, -1.0f};  // a 1 x 2 car along z whose anchor cell starts at z = 7
    const Vector3 start{0.5f, 0.0f, 6.0f};
    const Vector3 up{0.0f, 0.0f, 1.0f};
    struct Case {
        float travelled;
        float settledZ;
    };
    // The second and third distances lie on either side of five sixths, about 0.833. The last
    // shows that a car more than one cell along still settles on the nearer cell, not on the next.
    for (const Case& c : {Case{0.2f, 6.0f}, Case{0.8f, 6.0f}, Case{0.9f, 7.0f}, Case{1.2f, 7.0f}}) {
        const Vector3 snapped = MovableController::SnapPosition(start + up * c.travelled, offset, up);
        EXPECT_NEAR(snapped.z, c.settledZ, 1e-5f) << c.travelled;
        // The coordinate across the direction of travel must come out as it went in.
        EXPECT_NEAR(snapped.x, 0.5f, 1e-5f);
    }
    // Exactly half a cell past the third goes to the even cell either way.
    const Vector3 right{1.0f, 0.0f, 0.0f};
    const Vector3 zero{};
    // With the third taken off, 2.5 and 3.5 remain. Rounding halves away from zero would give 3
    // for the first and still 4 for the second, so it is the first check that tells the two ways
    // of rounding apart.
    EXPECT_NEAR(MovableController::SnapPosition({2.5f + 1.0f / 3.0f, 0.0f, 0.0f}, zero, right).x, 2.0f,
                1e-4f);
    EXPECT_NEAR(MovableController::SnapPosition({3.5f + 1.0f / 3.0f, 0.0f, 0.0f}, zero, right).x, 4.0f,
                1e-4f);
    // Moving backwards the third is taken the other way.
    EXPECT_NEAR(MovableController::SnapPosition(start - up * 0.8f, offset, up * -1.0f).z, 6.0f, 1e-5f);
    // Going back, the third is added: 5.1 plus 1 for the offset plus a third is 6.433, which
    // rounds to 6 and leaves the car at z = 5. At 0.8 the sum is 6.533, which rounds to 7, and the
    // car returns to z = 6.
    EXPECT_NEAR(MovableController::SnapPosition(start - up * 0.9f, offset, up * -1.0f).z, 5.0f, 1e-5f);
}

// Yaws along z (0, 180) give -1 and 1, yaws along x (90, 270, -90) give 1 and -1, and a yaw that
// is neither gives -1 for both.
TEST(TiltSigns, ReadTheYawInWholeDegrees) {
    struct Case {
        float yaw;
        int a;
        int b;
    };
    // The yaw is rounded to the nearest degree, not cut off. 89.99997 has to count as 90, where
    // cutting would give 89, and 90.6 has to count as 91, where cutting would give 90 and the
    // wrong signs.
    for (const Case& c : {Case{0.0f, -1, 1}, Case{359.9997f, -1, 1}, Case{89.99997f, 1, -1},
                          Case{90.0f, 1, -1}, Case{180.00002f, -1, 1}, Case{270.0f, 1, -1},
                          Case{-90.0f, 1, -1}, Case{45.0f, -1, -1}, Case{90.6f, -1, -1}}) {
        // Zero is a value no case expects, so a sign that TiltSigns failed to write would show up.
        int a = 0, b = 0;
        MovableController::TiltSigns(c.yaw, a, b);
        EXPECT_EQ(a, c.a) << c.yaw;
        EXPECT_EQ(b, c.b) << c.yaw;
    }
}

// On a tie the vertical component wins, so (60, 60) is Down, and one unit more across makes (-61,
// 60) a Right. A drag of zero length falls through to Top, since Down needs a y above zero.
TEST(SwipeDirection, ADragIsReadByItsLargerComponent) {
    // The drag is press minus current point: a finger moving left gives a positive x.
    for (auto [drag, way] : {std::pair{Vector2{100, 0}, SwipeDirection::Left},
                             {Vector2{-100, 0}, SwipeDirection::Right},
                             {Vector2{0, 100}, SwipeDirection::Down},
                             {Vector2{0, -100}, SwipeDirection::Top},
                             {Vector2{60, 60}, SwipeDirection::Down},
                             {Vector2{-61, 60}, SwipeDirection::Right},
                             {Vector2{0, 0}, SwipeDirection::Top}}) {
        EXPECT_EQ(TutorialController::DirectionOf(drag), way) << drag.x << "," << drag.y;
    }
}

TEST(ObstacleHit, TheReactionAngleAndItsAnimatorTrigger) {
    // The angle is the heading of the direction on the ground, measured from +z towards +x. The
    // comparisons are exact, so the quarter turns must come out without rounding error.
    EXPECT_EQ(ObstacleController::ReactionAngle({1, 0, 0}), 90.0f);
    EXPECT_EQ(ObstacleController::ReactionAngle({-1, 0, 0}), 270.0f);
    EXPECT_EQ(ObstacleController::ReactionAngle({0, 0, 1}), 0.0f);
    EXPECT_EQ(ObstacleController::ReactionAngle({0, 0, -1}), 180.0f);
    // The trigger names run half a turn apart from the angle: 0 fires the 180 degrees trigger and
    // 180 the plain one, while 90 keeps its own number.
    EXPECT_STREQ(ObstacleController::TriggerFor(0.0f), "Collided 180 Degrees Trigger");
    EXPECT_STREQ(ObstacleController::TriggerFor(90.0f), "Collided 90 Degrees Trigger");
    EXPECT_STREQ(ObstacleController::TriggerFor(180.0f), "Collided Trigger");
    // A negative angle must find the same trigger as its positive equivalent, here 270.
    EXPECT_STREQ(ObstacleController::TriggerFor(-90.0f), "Collided 270 Degrees Trigger");
    EXPECT_STREQ(ObstacleController::TriggerFor(45.0f), "");
}

// The step changes at 5 and at 10 pieces, and the cases sit on both sides of each limit. Twelve
// pieces at 0.016 add up to about 0.19, where 0.05 each would make 0.6.
TEST(Bounce, StepsShortenWithThePieceCount) {
    for (auto [count, step] :
         {std::pair{0, 0.05f}, {4, 0.05f}, {5, 0.03f}, {9, 0.03f}, {10, 0.016f}, {12, 0.016f}})
        EXPECT_FLOAT_EQ(LevelObjectsSpawner::BounceStep(count), step) << count;
}

}  // namespace
