// The scene's own 30 levels: well formed, growing, and each won by its recorded solution played with the
// finger through the touch handler.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "content/parkingjam/ParkingJamLevels.h"
#include "parkingjam/GridPlacement.h"
#include "parkingjam/Obstacle.h"
#include "sdk/puzzlecore/PuzzleSettings.h"
#include "tests/parkingjam/PuzzleFixture.h"

using namespace puzzle_test;

namespace {

// The cells a car covers, from its placed centre and turned footprint.
std::set<std::pair<int, int>> Cells(const parkingjam::MovableObjectData& car, int depth) {
    // Works back from the world position the game would use, so the test checks the real placement
    // and not just the level data.
    const parkingjam::Vector2Int size = car.movableObject->size;
    const Vector3 centre = parkingjam::GridPlacement::Position(size, car.position, car.angle, depth);
    const bool alongZ = car.angle % 180 == 0;
    // A quarter turn swaps the footprint's width and length; a half turn leaves them as they are.
    const int ex = alongZ ? size.x : size.y;
    const int ez = alongZ ? size.y : size.x;
    std::set<std::pair<int, int>> cells;
    // Centre minus half the extent is the lower edge, a whole number but for float error, which
    // rounding removes. Rows count down from the top while z grows upwards, hence the flip below:
    // a 1 by 2 footprint centred at x = 2.5, z = 2 in a grid of depth 6 starts at (2, 1) and
    // covers rows 4 and 3 of column 2.
    const int x0 = static_cast<int>(std::lround(centre.x - ex / 2.0f));
    const int z0 = static_cast<int>(std::lround(centre.z - ez / 2.0f));
    for (int i = 0; i < ex; ++i)
        for (int j = 0; j < ez; ++j) cells.insert({x0 + i, depth - 1 - (z0 + j)});
    return cells;
}

TEST(ContentLevels, ThirtyLevelsOfGrowingSizeWhosePiecesFitWithoutOverlapping) {
    const auto database = content::MakeParkingJamDatabase();
    ASSERT_EQ(database->LevelsCount(), 30);
    int previousArea = 0;
    for (int id = 0; id < database->LevelsCount(); ++id) {
        const parkingjam::Level& level = *database->GetLevel(id);
        const int area = level.size.x * level.size.y;
        // Equal areas may follow each other; a level just must not be smaller than the one before.
        EXPECT_GE(area, previousArea) << "level " << id + 1;
        EXPECT_GE(level.size.x, 5);
        EXPECT_GE(level.size.y, 6);
        previousArea = area;
        // One set for obstacles and cars together: an insert that fails means the cell is already
        // taken by either kind.
        std::set<std::pair<int, int>> taken;
        for (const auto& obstacle : level.obstacles)
            EXPECT_TRUE(taken.insert({obstacle.position.x, obstacle.position.y}).second);
        for (std::size_t i = 0; i < level.movableObjects.size(); ++i) {
            for (const auto& cell : Cells(level.movableObjects[i], level.size.y)) {
                EXPECT_TRUE(cell.first >= 0 && cell.first < level.size.x && cell.second >= 0 &&
                            cell.second < level.size.y)
                    << "level " << id + 1 << " car " << i << " leaves the grid";
                EXPECT_TRUE(taken.insert(cell).second) << "level " << id + 1 << " car " << i << " overlaps";
            }
        }
        // As many steps as cars, which fits a solution that drives each car out once.
        EXPECT_EQ(content::ParkingJamLevels()[static_cast<std::size_t>(id)].solution.size(),
                  level.movableObjects.size());
    }
    // Cars of both lengths lie on both axes, obstacles come in, and later the moving one.
    std::set<std::pair<int, bool>> shapes;
    bool moving = false;
    for (const auto& row : content::ParkingJamLevels()) {
        for (const auto& car : row.cars) shapes.insert({car.kind, car.angle % 180 == 0});
        for (const auto& obstacle : row.obstacles) moving = moving || obstacle.kind == 1;
    }
    // Two car kinds times two axes, so each kind must appear both ways somewhere in the levels.
    EXPECT_EQ(shapes.size(), 4u);
    EXPECT_TRUE(moving);
    EXPECT_TRUE(content::ParkingJamLevels()[0].obstacles.empty());
}

// Played through real swipes, so a level whose data is fine but whose cars get stuck fails here.
TEST(ContentLevels, EveryLevelIsWonByItsRecordedSolution) {
    const auto rows = content::ParkingJamLevels();
    for (std::size_t id = 0; id < rows.size(); ++id) {
        const auto database = content::MakeParkingJamDatabase();
        PuzzleOptions options;
        options.tutorials = content::MakeParkingJamTutorials(*database);
        options.beforeLoad = [id] {
            // Both ids have to be stored before the scene loads, because the level is chosen from
            // them while loading.
            sdk::PuzzleSettings::SetInt("ActualLevelID", static_cast<int>(id));
            sdk::PuzzleSettings::SetInt("CurrentLevelID", static_cast<int>(id));
        };
        auto puzzle = std::make_unique<Puzzle>(database, options);
        // Compares addresses within the same database, which makes sure the intended level is
        // running before its solution is tried.
        ASSERT_EQ(parkingjam::LevelController::CurrentLevel, database->GetLevel(static_cast<int>(id)));
        ASSERT_TRUE(puzzle->StartPlay()) << "level " << id + 1;
        for (const content::SolutionStep& step : rows[id].solution) {
            MovableController* car = Puzzle::Car(step.car);
            ASSERT_NE(car, nullptr) << "level " << id + 1 << " car " << step.car;
            puzzle->Swipe(car, content::SwipeDrag(step.swipe));
            // The next step must wait until this car is gone, as it may need the cells that the
            // car frees.
            const bool gone = puzzle->RunUntil([&] { return Puzzle::Car(step.car) == nullptr; }, 6.0f);
            ASSERT_TRUE(gone) << "level " << id + 1 << ": car " << step.car << " did not drive out "
                              << content::SwipeWord(step.swipe);
        }
        // The win is due as soon as the last car has left; the panel may follow up to 3.5 seconds
        // later.
        EXPECT_TRUE(GameController::WinStage) << "level " << id + 1;
        EXPECT_TRUE(puzzle->RunUntil([] { return Puzzle::Shown("CompletePanel_1"); }, 3.5f))
            << "level " << id + 1;
    }
}

}  // namespace
