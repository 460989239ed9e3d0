/*
 * Holds the puzzle boards as one table and turns it into the objects the game plays from. A row
 * gives the grid size, the cars, the obstacles and a solution whose steps name cars by their place
 * in that row. MakeParkingJamDatabase copies the boards into a level database, and
 * MakeParkingJamTutorials pairs the first levels of such a database with the solutions of the same
 * rows, so both depend on the order of the table. Small conversions give a swipe as a drag in
 * pixels, as a word or as the puzzle's own direction.
 */
#include "content/parkingjam/ParkingJamLevels.h"

#include "parkingjam/LevelDatabase.h"
#include "parkingjam/TutorialDatabase.h"

namespace content {

// Turns a swipe into a drag along one axis, the other staying 0, with up as positive y. Down with
// 120 pixels gives (0, -120), and Left gives (-120, 0). The length is used as it comes: 0 gives no
// movement, and a negative length drags the opposite way.
engine::Vector2 SwipeDrag(Swipe swipe, float pixels) {
    switch (swipe) {
        case Swipe::Up:
            return {0.0f, pixels};
        case Swipe::Down:
            return {0.0f, -pixels};
        case Swipe::Left:
            return {-pixels, 0.0f};
        case Swipe::Right:
            return {pixels, 0.0f};
    }
    // Reached only by a value outside the four swipes; the answer is a zero vector, which is no
    // drag at all.
    return {};
}

namespace {

// Grids grow from 5 x 6 to 9 x 12; obstacles join at level 6 and the moving bollard at level 20. Every
// solution was recorded by clearing the board one free car at a time, so each swipe has its way out.
// clang-format off
const std::vector<PuzzleLevelRow> kLevels = {
    {5, 6, {{0, 2, 1, 0}, {0, 2, 3, 90}, {0, 2, 4, 0}},
     {},
     {{0, Swipe::Up}, {1, Swipe::Right}, {2, Swipe::Up}}},
    {5, 6, {{0, 1, 0, 270}, {0, 4, 5, 180}, {1, 1, 4, 180}},
     {},
     {{0, Swipe::Right}, {1, Swipe::Down}, {2, Swipe::Down}}},
    {5, 6, {{0, 2, 2, 0}, {1, 4, 5, 90}, {1, 2, 1, 90}, {1, 2, 4, 270}},
     {},
     {{1, Swipe::Right}, {2, Swipe::Left}, {0, Swipe::Up}, {3, Swipe::Right}}},
    {5, 6, {{0, 4, 4, 180}, {1, 1, 3, 180}, {1, 0, 0, 270}, {0, 2, 5, 90}, {0, 2, 2, 180}},
     {},
     {{0, Swipe::Up}, {2, Swipe::Left}, {1, Swipe::Up}, {3, Swipe::Right}, {4, Swipe::Up}}},
    {5, 7, {{1, 3, 6, 180}, {0, 2, 1, 0}, {0, 2, 4, 180}, {0, 1, 5, 0}, {0, 3, 0, 90}},
     {},
     {{0, Swipe::Down}, {2, Swipe::Down}, {1, Swipe::Down}, {3, Swipe::Up}, {4, Swipe::Left}}},
    {5, 7, {{1, 0, 3, 180}, {0, 3, 6, 270}, {0, 4, 3, 0}, {1, 1, 4, 0}, {0, 2, 2, 0}, {0, 2, 0, 90}},
     {{0, 4, 0}},
     {{0, Swipe::Up}, {1, Swipe::Right}, {2, Swipe::Down}, {3, Swipe::Down}, {4, Swipe::Down}, {5, Swipe::Left}}},
    {6, 7, {{1, 2, 0, 270}, {0, 1, 1, 270}, {0, 4, 2, 180}, {1, 5, 2, 0}, {1, 0, 2, 270}, {0, 3, 4, 270}},
     {{0, 4, 5}},
     {{0, Swipe::Right}, {1, Swipe::Left}, {2, Swipe::Up}, {3, Swipe::Down}, {4, Swipe::Left}, {5, Swipe::Left}}},
    {6, 7, {{0, 0, 6, 270}, {0, 0, 2, 270}, {0, 2, 3, 270}, {0, 0, 0, 0}, {0, 2, 1, 90}, {0, 5, 1, 90}, {0, 0, 3, 0}},
     {{0, 4, 3}},
     {{0, Swipe::Right}, {1, Swipe::Right}, {3, Swipe::Up}, {4, Swipe::Left}, {5, Swipe::Right}, {6, Swipe::Up}, {2, Swipe::Left}}},
    {6, 8, {{0, 1, 5, 270}, {1, 0, 5, 180}, {0, 5, 5, 0}, {0, 4, 5, 180}, {0, 3, 6, 270}, {1, 0, 6, 270}, {0, 2, 1, 0}},
     {{0, 3, 0}},
     {{1, Swipe::Up}, {0, Swipe::Left}, {2, Swipe::Up}, {3, Swipe::Up}, {4, Swipe::Right}, {5, Swipe::Left}, {6, Swipe::Down}}},
    {6, 8, {{0, 0, 2, 0}, {0, 2, 5, -180}, {1, 0, 6, 270}, {1, 5, 1, 0}, {0, 5, 0, 90}, {0, 2, 3, 180}, {1, 2, 1, 270}, {0, 3, 6, -180}},
     {{0, 4, 6}},
     {{0, Swipe::Up}, {2, Swipe::Left}, {1, Swipe::Down}, {3, Swipe::Down}, {4, Swipe::Right}, {5, Swipe::Down}, {6, Swipe::Right}, {7, Swipe::Down}}},
    {6, 8, {{0, 2, 0, -90}, {0, 5, 0, 0}, {0, 2, 6, -180}, {1, 4, 1, 90}, {1, 5, 4, -180}, {0, 2, 7, -90}, {0, 1, 1, 0}, {0, 3, 5, -180}},
     {{0, 2, 4}, {0, 0, 6}},
     {{0, Swipe::Left}, {1, Swipe::Up}, {3, Swipe::Right}, {4, Swipe::Up}, {5, Swipe::Right}, {2, Swipe::Down}, {6, Swipe::Down}, {7, Swipe::Down}}},
    {6, 8, {{0, 3, 2, 0}, {0, 5, 4, 90}, {0, 4, 5, 90}, {0, 2, 5, -180}, {0, 0, 0, 270}, {1, 0, 3, 180}, {0, 4, 7, 180}, {0, 2, 6, -90}, {0, 3, 0, -90}},
     {{0, 2, 2}, {0, 1, 6}},
     {{1, Swipe::Right}, {2, Swipe::Right}, {4, Swipe::Left}, {5, Swipe::Down}, {6, Swipe::Down}, {7, Swipe::Right}, {0, Swipe::Down}, {3, Swipe::Down}, {8, Swipe::Left}}},
    {7, 9, {{0, 5, 8, -90}, {0, 2, 2, 90}, {1, 0, 4, -180}, {1, 5, 5, 180}, {0, 0, 7, -180}, {1, 4, 5, 90}, {0, 4, 2, 180}, {0, 5, 0, 0}, {0, 1, 8, -90}},
     {{0, 3, 4}, {0, 5, 2}},
     {{0, Swipe::Right}, {2, Swipe::Up}, {1, Swipe::Left}, {3, Swipe::Down}, {4, Swipe::Down}, {5, Swipe::Right}, {6, Swipe::Down}, {7, Swipe::Up}, {8, Swipe::Left}}},
    {7, 9, {{0, 4, 7, -180}, {0, 1, 6, 90}, {1, 6, 3, 180}, {0, 1, 0, -90}, {1, 2, 5, 0}, {0, 6, 7, 180}, {1, 5, 4, -180}, {0, 3, 6, 0}, {0, 0, 4, 0}, {0, 4, 4, 90}},
     {{0, 4, 0}, {0, 1, 4}},
     {{0, Swipe::Down}, {1, Swipe::Left}, {2, Swipe::Up}, {3, Swipe::Left}, {4, Swipe::Up}, {5, Swipe::Up}, {6, Swipe::Down}, {7, Swipe::Down}, {8, Swipe::Up}, {9, Swipe::Right}}},
    {7, 9, {{0, 1, 7, 0}, {0, 2, 7, 270}, {0, 4, 0, 90}, {0, 6, 6, 90}, {0, 5, 4, 270}, {0, 3, 3, 180}, {0, 5, 5, 90}, {0, 3, 5, -180}, {0, 2, 5, 0}, {0, 5, 7, -90}},
     {{0, 0, 4}, {0, 3, 8}},
     {{0, Swipe::Down}, {1, Swipe::Left}, {2, Swipe::Right}, {3, Swipe::Right}, {4, Swipe::Right}, {5, Swipe::Up}, {6, Swipe::Right}, {7, Swipe::Up}, {8, Swipe::Down}, {9, Swipe::Left}}},
    {7, 9, {{0, 5, 7, -270}, {0, 0, 7, -90}, {0, 3, 3, 180}, {0, 1, 2, 90}, {1, 3, 6, 270}, {0, 4, 1, -180}, {1, 4, 2, 0}, {0, 1, 5, -270}, {0, 1, 8, 270}, {1, 6, 6, 180}, {0, 6, 2, -180}},
     {{0, 2, 6}, {0, 4, 5}, {0, 5, 8}},
     {{0, Swipe::Right}, {1, Swipe::Right}, {2, Swipe::Up}, {3, Swipe::Left}, {5, Swipe::Up}, {6, Swipe::Up}, {7, Swipe::Left}, {8, Swipe::Left}, {9, Swipe::Down}, {4, Swipe::Right}, {10, Swipe::Up}}},
    {7, 10, {{0, 6, 5, -180}, {0, 0, 6, 270}, {0, 4, 2, 270}, {1, 6, 8, -180}, {0, 2, 9, -270}, {0, 4, 8, 0}, {0, 6, 1, 180}, {0, 6, 9, 90}, {1, 4, 5, 90}, {0, 4, 1, -180}, {0, 6, 3, -270}},
     {{0, 3, 6}, {0, 1, 1}, {0, 2, 4}},
     {{1, Swipe::Left}, {2, Swipe::Left}, {4, Swipe::Left}, {5, Swipe::Down}, {6, Swipe::Up}, {7, Swipe::Right}, {3, Swipe::Down}, {0, Swipe::Down}, {8, Swipe::Left}, {9, Swipe::Up}, {10, Swipe::Right}}},
    {7, 10, {{1, 1, 9, 180}, {0, 3, 5, -90}, {0, 6, 3, 0}, {0, 1, 2, 180}, {0, 3, 9, 270}, {0, 0, 6, 0}, {0, 4, 4, -90}, {0, 5, 7, 270}, {0, 2, 1, 270}, {0, 5, 6, -180}, {0, 2, 6, -270}, {0, 0, 9, -180}},
     {{0, 3, 6}, {0, 5, 1}, {0, 5, 3}},
     {{0, Swipe::Down}, {1, Swipe::Left}, {2, Swipe::Up}, {3, Swipe::Up}, {4, Swipe::Right}, {5, Swipe::Up}, {6, Swipe::Left}, {7, Swipe::Right}, {8, Swipe::Left}, {9, Swipe::Down}, {10, Swipe::Left}, {11, Swipe::Down}}},
    {8, 10, {{0, 2, 1, 180}, {0, 5, 2, 90}, {1, 0, 7, 270}, {1, 6, 8, -270}, {0, 0, 4, 270}, {0, 5, 4, 0}, {0, 1, 5, 270}, {0, 1, 6, 90}, {0, 7, 9, 90}, {0, 7, 3, 90}, {1, 6, 2, 180}, {0, 4, 7, 270}},
     {{0, 0, 5}, {0, 3, 1}, {0, 3, 7}},
     {{0, Swipe::Up}, {1, Swipe::Left}, {2, Swipe::Left}, {3, Swipe::Left}, {4, Swipe::Left}, {5, Swipe::Up}, {6, Swipe::Right}, {7, Swipe::Right}, {8, Swipe::Right}, {9, Swipe::Right}, {10, Swipe::Up}, {11, Swipe::Right}}},
    {8, 10, {{0, 1, 2, 180}, {0, 4, 0, -90}, {0, 1, 6, 0}, {0, 2, 0, -90}, {0, 5, 2, 0}, {0, 6, 9, 270}, {0, 4, 1, -270}, {0, 7, 3, -270}, {1, 6, 6, -180}, {0, 4, 3, 0}, {0, 2, 3, -180}, {1, 3, 5, 270}, {0, 7, 1, 90}},
     {{0, 1, 0}, {0, 7, 6}, {0, 2, 4}, {1, 2, 9}},
     {{1, Swipe::Right}, {2, Swipe::Down}, {0, Swipe::Down}, {3, Swipe::Right}, {4, Swipe::Up}, {5, Swipe::Right}, {6, Swipe::Left}, {7, Swipe::Right}, {8, Swipe::Down}, {9, Swipe::Up}, {10, Swipe::Up}, {11, Swipe::Left}, {12, Swipe::Right}}},
    {8, 11, {{0, 5, 2, -270}, {1, 3, 8, 0}, {0, 5, 3, -90}, {0, 3, 3, 90}, {0, 5, 6, 90}, {0, 4, 7, -90}, {0, 0, 6, 270}, {0, 4, 5, -180}, {0, 4, 8, -90}, {0, 6, 4, 90}, {0, 2, 2, 270}, {0, 7, 5, 180}, {0, 1, 3, -270}},
     {{0, 2, 9}, {0, 3, 4}, {0, 6, 9}, {0, 6, 10}, {1, 6, 5}},
     {{0, Swipe::Right}, {1, Swipe::Down}, {2, Swipe::Right}, {3, Swipe::Right}, {4, Swipe::Right}, {5, Swipe::Right}, {6, Swipe::Right}, {7, Swipe::Up}, {8, Swipe::Left}, {10, Swipe::Right}, {11, Swipe::Up}, {9, Swipe::Right}, {12, Swipe::Right}}},
    {8, 11, {{0, 5, 9, 180}, {0, 4, 3, -180}, {0, 3, 3, 0}, {1, 0, 9, -180}, {1, 3, 5, 270}, {1, 0, 1, -90}, {0, 0, 6, 180}, {0, 2, 2, 270}, {0, 2, 0, 270}, {0, 0, 2, 0}, {0, 1, 8, 0}, {0, 1, 4, 90}, {0, 7, 6, -180}, {0, 1, 10, 270}},
     {{0, 2, 6}, {0, 5, 1}, {0, 6, 8}, {0, 1, 5}, {1, 3, 6}},
     {{0, Swipe::Down}, {1, Swipe::Up}, {3, Swipe::Down}, {5, Swipe::Left}, {6, Swipe::Down}, {7, Swipe::Right}, {8, Swipe::Left}, {2, Swipe::Up}, {9, Swipe::Up}, {11, Swipe::Left}, {12, Swipe::Up}, {4, Swipe::Right}, {13, Swipe::Right}, {10, Swipe::Down}}},
    {8, 11, {{1, 4, 4, 180}, {0, 2, 5, -90}, {0, 1, 3, 270}, {0, 0, 6, 270}, {0, 2, 9, 180}, {0, 3, 7, 270}, {0, 4, 10, 180}, {0, 4, 0, -90}, {0, 6, 1, 0}, {1, 0, 5, -180}, {0, 5, 1, 90}, {0, 2, 2, 270}, {0, 7, 3, -270}, {1, 0, 2, -180}},
     {{0, 7, 7}, {0, 7, 2}, {0, 6, 4}, {0, 0, 10}, {1, 6, 5}},
     {{3, Swipe::Left}, {4, Swipe::Down}, {5, Swipe::Left}, {6, Swipe::Down}, {0, Swipe::Down}, {7, Swipe::Right}, {8, Swipe::Up}, {10, Swipe::Right}, {12, Swipe::Right}, {2, Swipe::Right}, {13, Swipe::Up}, {9, Swipe::Up}, {1, Swipe::Left}, {11, Swipe::Left}}},
    {8, 11, {{0, 0, 4, 270}, {0, 0, 6, -90}, {0, 4, 0, -90}, {0, 5, 6, 270}, {0, 7, 0, -270}, {0, 3, 4, 270}, {0, 4, 8, -180}, {0, 3, 10, 180}, {1, 2, 5, 180}, {0, 1, 5, 90}, {0, 7, 8, 0}, {0, 5, 10, -180}, {1, 7, 4, -180}, {0, 3, 5, 270}, {0, 1, 9, 180}},
     {{0, 0, 7}, {0, 6, 5}, {0, 1, 7}, {0, 5, 5}, {1, 6, 1}},
     {{0, Swipe::Left}, {1, Swipe::Left}, {2, Swipe::Left}, {3, Swipe::Right}, {4, Swipe::Left}, {6, Swipe::Down}, {7, Swipe::Down}, {8, Swipe::Down}, {5, Swipe::Left}, {9, Swipe::Left}, {10, Swipe::Down}, {11, Swipe::Down}, {12, Swipe::Up}, {13, Swipe::Left}, {14, Swipe::Down}}},
    {9, 12, {{0, 7, 7, 90}, {0, 2, 5, -270}, {0, 0, 6, 0}, {1, 2, 0, 0}, {0, 8, 11, 90}, {0, 5, 11, 270}, {0, 7, 1, -90}, {0, 0, 4, 0}, {0, 2, 10, 90}, {1, 4, 3, 180}, {0, 5, 9, -90}, {0, 6, 8, -270}, {0, 3, 8, -180}, {0, 2, 8, -180}, {1, 8, 10, -270}},
     {{0, 3, 0}, {0, 0, 3}, {0, 5, 3}, {0, 3, 6}, {1, 5, 7}},
     {{0, Swipe::Right}, {1, Swipe::Right}, {2, Swipe::Down}, {3, Swipe::Up}, {4, Swipe::Right}, {5, Swipe::Left}, {6, Swipe::Right}, {7, Swipe::Down}, {8, Swipe::Left}, {9, Swipe::Up}, {10, Swipe::Right}, {11, Swipe::Right}, {12, Swipe::Down}, {13, Swipe::Down}, {14, Swipe::Left}}},
    {9, 12, {{0, 3, 7, -180}, {0, 4, 9, 90}, {0, 3, 11, -180}, {0, 7, 11, 180}, {0, 6, 6, -180}, {1, 7, 2, 180}, {0, 1, 5, -180}, {0, 2, 1, 90}, {0, 2, 9, 0}, {0, 0, 6, -90}, {0, 6, 4, 180}, {0, 3, 1, -90}, {0, 3, 0, -90}, {0, 2, 4, -180}, {0, 7, 4, 180}, {0, 2, 8, 180}},
     {{0, 0, 7}, {0, 4, 6}, {0, 4, 3}, {0, 6, 7}, {1, 8, 5}},
     {{1, Swipe::Right}, {2, Swipe::Down}, {0, Swipe::Down}, {3, Swipe::Down}, {5, Swipe::Up}, {7, Swipe::Left}, {6, Swipe::Up}, {8, Swipe::Down}, {9, Swipe::Left}, {10, Swipe::Up}, {4, Swipe::Up}, {11, Swipe::Right}, {12, Swipe::Left}, {13, Swipe::Up}, {14, Swipe::Down}, {15, Swipe::Down}}},
    {9, 12, {{0, 3, 3, -180}, {1, 4, 1, 270}, {0, 2, 3, -180}, {1, 7, 4, 0}, {0, 7, 8, 0}, {1, 0, 10, -90}, {0, 2, 9, -270}, {1, 6, 4, -180}, {0, 0, 6, -180}, {1, 4, 8, 0}, {1, 4, 0, 90}, {0, 4, 11, -90}, {0, 6, 10, -180}, {1, 6, 8, 180}, {0, 0, 8, 0}, {1, 8, 7, 0}},
     {{0, 3, 9}, {0, 5, 4}, {0, 5, 5}, {0, 1, 1}, {1, 2, 6}},
     {{1, Swipe::Right}, {3, Swipe::Up}, {4, Swipe::Down}, {5, Swipe::Left}, {7, Swipe::Up}, {8, Swipe::Up}, {10, Swipe::Right}, {0, Swipe::Up}, {2, Swipe::Up}, {9, Swipe::Up}, {11, Swipe::Right}, {12, Swipe::Down}, {13, Swipe::Down}, {14, Swipe::Down}, {6, Swipe::Left}, {15, Swipe::Up}}},
    {9, 12, {{0, 8, 0, -270}, {0, 0, 7, -90}, {0, 6, 1, 270}, {1, 7, 6, 90}, {1, 1, 0, -90}, {0, 5, 1, -270}, {0, 0, 9, 180}, {1, 0, 0, 0}, {0, 3, 8, 270}, {0, 5, 3, 180}, {0, 2, 11, -90}, {1, 8, 3, 180}, {1, 7, 7, -270}, {0, 3, 7, 180}, {0, 3, 2, -180}, {1, 4, 5, 90}},
     {{0, 7, 9}, {0, 6, 10}, {0, 4, 3}, {0, 7, 5}, {1, 8, 6}},
     {{0, Swipe::Right}, {1, Swipe::Left}, {4, Swipe::Right}, {6, Swipe::Down}, {7, Swipe::Down}, {8, Swipe::Right}, {10, Swipe::Left}, {11, Swipe::Up}, {2, Swipe::Right}, {5, Swipe::Right}, {9, Swipe::Up}, {12, Swipe::Right}, {13, Swipe::Down}, {3, Swipe::Left}, {14, Swipe::Up}, {15, Swipe::Left}}},
    {9, 12, {{0, 2, 9, 0}, {0, 8, 9, 90}, {1, 1, 9, -180}, {1, 2, 8, 270}, {1, 2, 1, 270}, {1, 1, 5, 270}, {0, 1, 10, 90}, {0, 1, 1, -270}, {0, 0, 9, -180}, {0, 8, 11, -180}, {0, 7, 5, -270}, {0, 7, 8, 180}, {1, 0, 4, -90}, {0, 4, 2, 0}, {0, 0, 3, 180}, {0, 3, 10, -180}},
     {{0, 4, 11}, {0, 8, 2}, {0, 8, 8}, {0, 8, 6}, {1, 4, 6}},
     {{0, Swipe::Down}, {1, Swipe::Right}, {4, Swipe::Right}, {5, Swipe::Left}, {6, Swipe::Left}, {2, Swipe::Down}, {7, Swipe::Right}, {8, Swipe::Down}, {3, Swipe::Left}, {9, Swipe::Down}, {10, Swipe::Right}, {11, Swipe::Down}, {12, Swipe::Left}, {13, Swipe::Up}, {14, Swipe::Down}, {15, Swipe::Down}}},
    {9, 12, {{0, 1, 8, -180}, {0, 7, 3, -90}, {1, 5, 2, 90}, {0, 4, 6, -270}, {0, 5, 1, -90}, {0, 7, 10, 0}, {0, 8, 0, 0}, {0, 4, 9, -90}, {0, 0, 11, -180}, {0, 6, 6, -90}, {0, 7, 9, 270}, {0, 6, 8, -90}, {0, 1, 11, -180}, {0, 6, 4, 180}, {0, 7, 5, 270}, {0, 6, 10, -270}},
     {{0, 5, 7}, {0, 0, 9}, {0, 6, 11}, {0, 0, 2}, {1, 2, 3}},
     {{0, Swipe::Up}, {1, Swipe::Right}, {2, Swipe::Right}, {3, Swipe::Left}, {4, Swipe::Left}, {5, Swipe::Down}, {6, Swipe::Up}, {8, Swipe::Down}, {9, Swipe::Left}, {10, Swipe::Right}, {7, Swipe::Right}, {11, Swipe::Right}, {12, Swipe::Up}, {13, Swipe::Up}, {14, Swipe::Right}, {15, Swipe::Left}}},

};
// clang-format on

// Levels 1 and 2 teach their solutions.
constexpr int kTutorialLevels = 2;

// Translates the table's swipe into the puzzle's own enumeration. The two are separate types and
// their names differ in one place, Up being Top there, so the cases are written out and not cast
// from one to the other. A new swipe needs a case here, in SwipeDrag and in SwipeWord.
parkingjam::SwipeDirection TaughtDirection(Swipe swipe) {
    switch (swipe) {
        case Swipe::Up:
            return parkingjam::SwipeDirection::Top;
        case Swipe::Down:
            return parkingjam::SwipeDirection::Down;
        case Swipe::Left:
            return parkingjam::SwipeDirection::Left;
        case Swipe::Right:
            return parkingjam::SwipeDirection::Right;
    }
    // A value outside the four cases ends up here and is taught as Up.
    return parkingjam::SwipeDirection::Top;
}

}  // namespace

// Gives a view of the table, not a copy, so a caller has nothing to free and cannot change the
// rows. The view stays good for as long as the program runs. The table is a vector filled during
// start-up, so call this from main onwards and not from the initializer of another global. Rows
// count from 0: index 0 is level 1.
std::span<const PuzzleLevelRow> ParkingJamLevels() {
    return kLevels;
}

// Gives the swipe as a lower-case word. The result points to a string literal, so it stays valid
// and must not be freed.
const char* SwipeWord(Swipe swipe) {
    switch (swipe) {
        case Swipe::Up:
            return "up";
        case Swipe::Down:
            return "down";
        case Swipe::Left:
            return "left";
        case Swipe::Right:
            return "right";
    }
    // The fallback for a value outside the four is "up", in line with TaughtDirection, while
    // SwipeDrag answers such a value with no movement.
    return "up";
}

// Builds a new database from the table at each call, so two callers do not share one. The order
// matters: the car kinds and obstacles go in first, because the level entries then look them up in
// the database by number.
std::shared_ptr<parkingjam::LevelDatabase> MakeParkingJamDatabase() {
    auto database = std::make_shared<parkingjam::LevelDatabase>();
    // The order of these two sizes gives meaning to the first number of a car in the table: kind 0
    // is the car of 1 by 2 cells and kind 1 the one of 1 by 3. Swapping them would change the
    // length of every car on every board, and the recorded solutions would no longer fit. A new
    // kind belongs at the end.
    for (parkingjam::Vector2Int size : {parkingjam::Vector2Int{1, 2}, parkingjam::Vector2Int{1, 3}}) {
        auto kind = std::make_shared<parkingjam::MovableObject>();
        // The index is read before the kind is added, so it equals the place the kind is about to
        // take: 0 for the first, 1 for the second. Read after the push, it would be one too high.
        kind->index = static_cast<int>(database->movableObjects.size());
        kind->size = size;
        database->movableObjects.push_back(kind);
    }
    // The table uses obstacle kinds 0 and 1, so two entries are needed for the lookups below. A
    // row with a kind 2 would need a third one here.
    for (int i = 0; i < 2; ++i) database->obstacles.push_back(std::make_shared<parkingjam::Obstacle>());
    // Levels are added in row order, so row i becomes level index i, which MakeParkingJamTutorials
    // relies on when it puts the two back together.
    for (const PuzzleLevelRow& row : kLevels) {
        auto level = std::make_shared<parkingjam::Level>();
        // The width counts cells along x and the depth cells along y, so on a board of 5 by 6 a
        // car's x lies in 0 to 4 and its y in 0 to 5.
        level->size = {row.width, row.depth};
        // The cars must keep their row order, since solution steps name them by index. In level 3
        // the first step moves car 1, which is the second entry, {1, 4, 5, 90}: a car of three
        // cells placed at x 4, y 5 and turned to 90 degrees. Angles are passed on as written, so
        // both 270 and -90 occur for the same heading, and whoever reads them has to cope with
        // values from -270 to 270.
        for (const CarPlacement& car : row.cars)
            level->movableObjects.push_back(
                {database->GetMovableObject(car.kind), {car.x, car.y}, car.angle});
        // An obstacle row holds just a kind, x and y, so the last field gets a fixed 0. Levels 1
        // to 5 have no obstacles, and for them the loop adds nothing.
        for (const ObstaclePlacement& obstacle : row.obstacles)
            level->obstacles.push_back({database->GetObstacle(obstacle.kind), {obstacle.x, obstacle.y}, 0});
        database->levels.push_back(level);
    }
    return database;
}

// Makes the lessons for the first levels by pairing each level of the given database with the
// solution in the table row of the same index. The database must therefore come from
// MakeParkingJamDatabase or keep its level order; with another order, a level would be taught the
// moves of a different board.
std::shared_ptr<parkingjam::TutorialDatabase> MakeParkingJamTutorials(
    const parkingjam::LevelDatabase& database) {
    auto tutorials = std::make_shared<parkingjam::TutorialDatabase>();
    // The loop stops at whichever is smaller, the number of taught levels or the size of the
    // database: an empty database gives an empty set of tutorials, and one with a single level
    // gives one lesson. The index starts at 0, so 0 and 1 stand for levels 1 and 2.
    for (int i = 0; i < kTutorialLevels && i < database.LevelsCount(); ++i) {
        parkingjam::TutorialInfo info;
        info.level = database.GetLevel(i);
        // The steps keep the order of the solution, because a car may have its way out only after
        // an earlier one has left. Level 1 becomes car 0 to Top, car 1 to Right, car 2 to Top. The
        // cast turns the signed counter into the vector's unsigned index type, and the counter is
        // never negative.
        for (const SolutionStep& step : kLevels[static_cast<std::size_t>(i)].solution)
            info.steps.push_back({step.car, TaughtDirection(step.swipe)});
        // The list stores a copy of the lesson, so the steps have to be complete before this line;
        // any added to info afterwards would not reach the database.
        tutorials->tutorials.push_back(info);
    }
    return tutorials;
}

}  // namespace content
