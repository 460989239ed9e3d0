#pragma once

#include <memory>

namespace engine {
class Scene;
}
namespace parkingjam {
class LevelDatabase;
class TutorialDatabase;
}  // namespace parkingjam

namespace content {

/// The name of the puzzle scene.
extern const char* const kParkingJamSceneName;

/// Fills "ParkingJam": the puzzle's controllers on "GameController" (level database of 30 levels, tilt
/// stages), the skin store's catalogue (two car and two environment skins), the camera, the floor, the coin
/// pool "coins", the screen canvas with the full-screen "TouchHandler" under the game screen "GameUI"
/// ("levelText", replay and skip buttons), the tutorial and the store screen, and on top of them the scene
/// layer "GameJamManager" with its canvas: "CompletePanel_1", "CompletePanel_2" (reward texts,
/// "DoubleRewardBtn", "noThanksBtn", "nextBtn", "homeBtn", "restartBtn"), "LoadingPanel" and the tap-to-play
/// overlay "TapToPlayPanel". Spawned cars are "Car" + their index in the level's data, obstacles "Obstacle"
/// + index.
void BuildParkingJamScene(engine::Scene& scene);

/// What the scene plays: its level database and tutorials (null: none).
struct ParkingJamSetup {
    std::shared_ptr<parkingjam::LevelDatabase> database;
    std::shared_ptr<parkingjam::TutorialDatabase> tutorials;
};
/// The same scene with other levels (a fixture's small database).
void BuildParkingJamScene(engine::Scene& scene, const ParkingJamSetup& setup);

}  // namespace content
