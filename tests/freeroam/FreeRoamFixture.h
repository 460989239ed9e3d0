#pragma once

// A small free-roam scene for tests: a floating car whose body collider is the player's, two givers, five
// checkpoints, a parking spot, the distance panel, the phone with its handler, and the controller with every
// panel as a named object. It is loaded by name, as the game loads "FreeMode", so that restart and home work.

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/math/Vector3.h"
#include "freeroam/GameManagerFreeMode.h"
#include "freeroam/MobileMissionHandler.h"
#include "tests/support/TestWorld.h"

namespace engine {
class Image;
class Rigidbody;
}  // namespace engine
namespace freeroam {
class DistanceTracker;
class ParkingPoint;
}  // namespace freeroam

namespace parking_test {
class EnableCounter;
}

namespace freeroam_test {

/// Where the fixture's pieces stand (the car's body is a 2 x 1 x 4 box at the car's origin).
inline const engine::Vector3 kStart{0.0f, 2.0f, 0.0f};
inline const engine::Vector3 kGiver0{0.0f, 2.0f, 20.0f};
inline const engine::Vector3 kGiver1{0.0f, 2.0f, 40.0f};
inline const engine::Vector3 kSpot{-20.0f, 2.0f, 0.0f};
/// Checkpoint n (1 to 5).
engine::Vector3 CheckpointAt(int n);

/// What a fixture scene holds.
struct FixtureOptions {
    bool withAds = true;     ///< the start-up scene's advertising manager runs before the scene loads
    int cars = 3;            ///< cars in AllCars, each named "Car1" ...
    bool rewardRows = true;  ///< the reward table holds rows 0 to 3
    int extraGiver = -1;     ///< when 0 or more, a third giver "GiverX" at (0, 2, 60) offers this number
    bool music = false;      ///< the controller's object carries a music source that plays on awake
};

/// The loaded fixture scene and the test world under it.
class Roam {
public:
    explicit Roam(testing_support::TestWorld& world, FixtureOptions options = {});

    freeroam::GameManagerFreeMode& controller() const;
    /// The handler, also before the phone was first shown.
    freeroam::MobileMissionHandler& handler() const;
    freeroam::ParkingPoint& spot() const;
    freeroam::DistanceTracker& tracker() const;
    engine::GameObject& car() const;
    engine::Rigidbody& body() const;
    /// The image both the distance panel and the tracker fill.
    engine::Image& distanceBar() const;
    engine::Image& parkingBar() const;

    /// An object of the scene by name or path, also when inactive.
    static engine::GameObject* Find(const std::string& path);
    static bool Shown(const std::string& path);
    static std::string TextOf(const std::string& path);
    /// Presses the button on that object (false when it is hidden or has none).
    static bool Press(const std::string& path);

    /// Teleports the car (its body follows at the next physics step) and runs a few frames.
    void MoveCar(const engine::Vector3& position, int frames = 3) const;
    /// Drives into the giver and takes its offer with the accept button.
    void Accept(const engine::Vector3& giver) const;
    /// Passes checkpoints 1 to n, one after the other.
    void PassCheckpoints(int n) const;

    testing_support::TestWorld& world;
    /// Counts the interstitial requests (the ads manager's loading panel opening); null without ads.
    parking_test::EnableCounter* interstitials = nullptr;
};

/// A point of the fixture's giver GiverX.
inline const engine::Vector3 kGiverX{0.0f, 2.0f, 60.0f};

}  // namespace freeroam_test
