#pragma once

// Small puzzle fixtures: the "ParkingJam" scene loaded as the game loads it, but with a database of a few
// levels written in the test, and helpers that tap and swipe through the touch handler as a finger does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/parkingjam/ParkingJamScene.h"
#include "content/services/AdsManagerContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Transcript.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "parkingjam/GameController.h"
#include "parkingjam/GameJamManager.h"
#include "parkingjam/LevelController.h"
#include "parkingjam/LevelDatabase.h"
#include "parkingjam/LevelObjectsSpawner.h"
#include "parkingjam/MovableController.h"
#include "parkingjam/TutorialDatabase.h"
#include "parkingjam/UITouchHandler.h"
#include "services/AdsManager.h"
#include "tests/support/TestWorld.h"

namespace puzzle_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using parkingjam::GameController;
using parkingjam::MovableController;

/// A car of a fixture level: kind 0 is 1 x 2, kind 1 is 1 x 3 (kind 2, when asked for, is another 1 x 2).
struct CarAt {
    int kind;
    int x;
    int y;
    int angle;
};
/// An obstacle of a fixture level: kind 0 a cone, kind 1 the moving bollard.
struct ObstacleAt {
    int kind;
    int x;
    int y;
};
struct FixtureLevel {
    int width;
    int depth;
    std::vector<CarAt> cars;
    std::vector<ObstacleAt> obstacles = {};
};

/// A database of the given levels, with car kinds 1 x 2 and 1 x 3 (and a second 1 x 2 kind when asked).
inline std::shared_ptr<parkingjam::LevelDatabase> Database(const std::vector<FixtureLevel>& levels,
                                                           bool twoKindsOfEqualSize = false) {
    auto database = std::make_shared<parkingjam::LevelDatabase>();
    std::vector<parkingjam::Vector2Int> sizes = {{1, 2}, {1, 3}};
    if (twoKindsOfEqualSize) sizes.push_back({1, 2});
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        auto kind = std::make_shared<parkingjam::MovableObject>();
        kind->index = i < 2 ? static_cast<int>(i) : 0;
        kind->size = sizes[i];
        database->movableObjects.push_back(kind);
    }
    for (int i = 0; i < 2; ++i) database->obstacles.push_back(std::make_shared<parkingjam::Obstacle>());
    for (const FixtureLevel& row : levels) {
        auto level = std::make_shared<parkingjam::Level>();
        level->size = {row.width, row.depth};
        for (const CarAt& car : row.cars)
            level->movableObjects.push_back(
                {database->GetMovableObject(car.kind), {car.x, car.y}, car.angle});
        for (const ObstacleAt& o : row.obstacles)
            level->obstacles.push_back({database->GetObstacle(o.kind), {o.x, o.y}, 0});
        database->levels.push_back(level);
    }
    return database;
}

/// One level of 5 x 6 with a car at column 2 pointing up the screen (angle 0) in rows 3-4.
inline FixtureLevel OneCarLevel() {
    return {5, 6, {{0, 2, 3, 0}}};
}

/// The puzzle scene of a fixture: loaded as the menu loads it (in portrait), optionally after the start-up
/// scene's advertising manager came up.
/// How a fixture's scene is started.
struct PuzzleOptions {
    std::shared_ptr<parkingjam::TutorialDatabase> tutorials;
    bool withAds = false;
    /// Runs before the services start and the scene loads (a test's stored progress, its ad plans).
    std::function<void()> beforeLoad;
};

class Puzzle {
public:
    testing_support::TestWorld world;

    explicit Puzzle(std::shared_ptr<parkingjam::LevelDatabase> database, PuzzleOptions options = {}) {
        if (options.beforeLoad) options.beforeLoad();
        if (options.withAds) {
            content::BuildAdsManager(world.scene());
            world.RunSeconds(4.0f);
        }
        engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
        database_ = std::move(database);
        tutorials_ = std::move(options.tutorials);
        engine::SceneManager::ClearBuild();
        auto db = database_;
        auto tutorialsCopy = tutorials_;
        engine::SceneManager::AddToBuild("ParkingJam", [db, tutorialsCopy](engine::Scene& scene) {
            content::BuildParkingJamScene(scene, {db, tutorialsCopy});
        });
        engine::SceneManager::AddToBuild("Menu", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneNow("ParkingJam");
        world.Frame();
    }

    const parkingjam::LevelDatabase& database() const { return *database_; }

    /// Runs frames until `done` holds or `maxSeconds` of game time passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10.0f) {
        const int frames = static_cast<int>(maxSeconds * 60.0f) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            world.Frame();
        }
        return done();
    }

    /// The centre of the screen.
    static Vector2 Centre() { return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f}; }

    /// A finger's press and release at the screen point, a frame apart.
    void Tap(const Vector2& at) {
        engine::Input::PointerDown(at.x, at.y);
        world.Frame();
        engine::Input::PointerUp(at.x, at.y);
        world.Frame();
    }

    /// Where the main camera shows a world point.
    static Vector2 ScreenPoint(const Vector3& world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    /// Where a finger lands on a car: the middle of its roof, as the camera shows it.
    static Vector2 RoofPoint(const MovableController* car) {
        const engine::Bounds box = car->GetComponent<engine::Collider>()->bounds();
        return ScreenPoint({box.center.x, box.max().y - 0.05f, box.center.z});
    }

    /// A finger pressing on the car and moving `drag` pixels (screen y up) over five frames.
    void Swipe(const MovableController* car, const Vector2& drag) {
        const Vector2 start = RoofPoint(car);
        engine::Input::PointerDown(start.x, start.y);
        world.Frame();
        for (int i = 1; i <= 5; ++i) {
            const Vector2 at = start + drag * (static_cast<float>(i) / 5.0f);
            engine::Input::PointerMove(at.x, at.y);
            world.Frame();
        }
        const Vector2 end = start + drag;
        engine::Input::PointerUp(end.x, end.y);
        world.Frame();
    }

    /// Waits for the start panel to take taps, taps, and waits for the pieces and the input to come back.
    bool StartPlay() {
        if (!RunUntil([] { return parkingjam::UITouchHandler::Enabled; }, 5.0f)) return false;
        Tap(Centre());
        return RunUntil([] { return parkingjam::UITouchHandler::Enabled && !GameController::StartStage; },
                        3.0f);
    }

    /// The car at that index of the level's data while it is in play.
    static MovableController* Car(int index) {
        for (MovableController* car : parkingjam::LevelObjectsSpawner::movables())
            if (car->gameObject()->name == "Car" + std::to_string(index)) return car;
        return nullptr;
    }

    static GameObject* Find(const std::string& name) {
        return engine::SceneManager::FindByNameOrPath(name, true);
    }
    static bool Shown(const std::string& name) {
        GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    static std::string TextOf(const std::string& name) {
        GameObject* go = Find(name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }

private:
    std::shared_ptr<parkingjam::LevelDatabase> database_;
    std::shared_ptr<parkingjam::TutorialDatabase> tutorials_;
};

/// How many captured transcript lines of that kind have exactly that detail.
inline int Lines(const std::string& kind, const std::string& detail) {
    int n = 0;
    for (const auto& line : engine::Transcript::Captured()) n += line.kind == kind && line.detail == detail;
    return n;
}

}  // namespace puzzle_test
