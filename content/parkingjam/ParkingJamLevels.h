#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace parkingjam {
class LevelDatabase;
class TutorialDatabase;
}  // namespace parkingjam

namespace content {

/// A swipe of a recorded solution, as a finger moves on the screen.
enum class Swipe { Up, Down, Left, Right };

/// The finger's movement on the screen for a swipe of `pixels` (y up).
engine::Vector2 SwipeDrag(Swipe swipe, float pixels = 100.0f);

/// A car of a level table row: its kind (0: 1 × 2, 1: 1 × 3), anchor cell and angle.
struct CarPlacement {
    int kind;
    int x;
    int y;
    int angle;
};

/// An obstacle of a level table row: its kind (0: a cone, 1: the moving bollard) and cell.
struct ObstaclePlacement {
    int kind;
    int x;
    int y;
};

/// One move of a level's recorded solution: which car (its index in the level's data) and which way.
struct SolutionStep {
    int car;
    Swipe swipe;
};

/// One puzzle level as the table holds it.
struct PuzzleLevelRow {
    int width;
    int depth;
    std::vector<CarPlacement> cars;
    std::vector<ObstaclePlacement> obstacles;
    std::vector<SolutionStep> solution;
};

/// The 30 levels of the "ParkingJam" scene, in play order.
std::span<const PuzzleLevelRow> ParkingJamLevels();
/// The level database made from the table (car kinds 1 × 2 and 1 × 3, obstacle kinds cone and bollard).
std::shared_ptr<parkingjam::LevelDatabase> MakeParkingJamDatabase();
/// The tutorials of levels 1 and 2: their recorded solutions, step by step.
std::shared_ptr<parkingjam::TutorialDatabase> MakeParkingJamTutorials(
    const parkingjam::LevelDatabase& database);
/// The word a play script writes for the swipe ("up", "down", "left", "right").
const char* SwipeWord(Swipe swipe);

}  // namespace content
