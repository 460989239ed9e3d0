/*
 * Builds a small level by hand inside a TestWorld and gives tests short ways to drive it: report a
 * stop as reached, force a hit, or ask whether a stop is open. The constructor stores the level
 * name, creates the vehicle and the result screens, and then fills in the run and its stops under
 * an inactive parent that it switches on last. Tests then advance the world by frames or seconds
 * and read the outcome through the public pointers. These point at objects created in the
 * fixture's own world, so they must not be used after the fixture is gone.
 */
#pragma once

#include <string>
#include <vector>

#include "classic/data/Database.h"
#include "classic/play/BusStopAreaScript.h"
#include "classic/play/BusStopScript.h"
#include "classic/play/LoseReason.h"
#include "classic/play/SensorScript.h"
#include "classic/play/StartPointScript.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace classic_tests {

/// What a small level is made of.
struct LevelSetup {
    int stops = 2;
    // At 0 the level has no life system: the vehicle gets no life counter.
    int life = 0;
    // Seconds allowed for the level; at 0 no "TimeOut" is scheduled.
    float time = 0.0f;
    bool freeMap = false;
    // Gold for each visit to a free-map stop, before the gold multiplier.
    int gain = 0;
    // Seconds that each free-map visit adds to the limit.
    int timeGain = 0;
    // When false the vehicle has no beeper, and a test must not use sensor().
    bool sensor = true;
    std::string level = "1";  ///< stored as "LoadingLevel"
};

/// A small classic level: a run with its stops (each with a zone), a vehicle placed in the scene (a body
/// with a beeper, no car controller), the result canvas with its win and lose screens and the lose reasons.
class RunFixture {
public:
    explicit RunFixture(const LevelSetup& setup = {}) {
        engine::PlayerPrefs::SetString("LoadingLevel", setup.level);
        bus = &world.Create("Bus");
        // Without gravity the vehicle does not fall while a test lets seconds go by.
        bus->AddComponent<engine::Rigidbody>()->useGravity = false;
        if (setup.sensor) world.Create("Sensor", bus).AddComponent<classic::SensorScript>();

        canvas = &world.Create("Canvas");
        win = &world.Create("winScreen", canvas);
        winGain = world.Create("GainText", win).AddComponent<engine::Text>();
        lose = &world.Create("loseScreen", canvas);
        loseGain = world.Create("LoseGainText", lose).AddComponent<engine::Text>();
        // Each reason gets a holder with a LoseReason and one child below it. The child is what
        // tests look at, since it shows whether its reason was the one displayed.
        for (auto [reason, name] : {std::pair{classic::LoseReason::Reason::lose, "lose"},
                                    std::pair{classic::LoseReason::Reason::timesup, "timesup"}}) {
            auto& holder = world.Create(std::string("LoseReason_") + name, lose);
            holder.AddComponent<classic::LoseReason>()->reason = reason;
            (reason == classic::LoseReason::Reason::lose ? loseChild : timesupChild) =
                &world.Create(name, &holder);
        }
        win->SetActive(false);
        lose->SetActive(false);
        canvas->SetActive(false);
        lifeText = world.Create("LifeText").AddComponent<engine::Text>();

        auto& level = world.Create("Level");
        // Kept inactive while the run's fields and stops are filled in, so that the run does not
        // start on a half-built level.
        level.SetActive(false);
        auto& start = world.Create("StartPoint", &level);
        run = start.AddComponent<classic::StartPointScript>();
        // The run uses the vehicle already placed above instead of creating its own.
        run->SpawnBus = false;
        run->bus = bus;
        run->life = setup.life;
        run->time = setup.time;
        run->isFreeMap = setup.freeMap;
        run->gain = setup.gain;
        run->timeGain = setup.timeGain;
        run->canvas = canvas;
        run->winScreen = win;
        run->loseScreen = lose;
        run->winScreenGainText = winGain->gameObject();
        run->loseScreenGainText = loseGain->gameObject();
        run->lifetext = lifeText;
        for (int i = 0; i < setup.stops; ++i) {
            // Names count from 1 but indices from 0: "BusStop1" is stops[0] at z = 20, "BusStop2"
            // is stops[1] at z = 40.
            auto& stop = world.Create("BusStop" + std::to_string(i + 1), &level);
            stop.transform()->SetPosition({0.0f, 0.0f, 20.0f * static_cast<float>(i + 1)});
            auto& area = world.Create("Area", &stop);
            // zones, stops and the run's busStops are filled in the same pass, so one index means
            // the same stop in all three. The order is also the order in which the run expects its
            // stops.
            zones.push_back(area.AddComponent<classic::BusStopAreaScript>());
            stops.push_back(stop.AddComponent<classic::BusStopScript>());
            run->busStops.push_back(&stop);
        }
        level.SetActive(true);
    }

    classic::Database& db() { return classic::Database::Instance(); }
    /// Reports stop i reached, as its zone would.
    void Reach(int i) {
        // Calls the stop directly, so no vehicle has to be moved. The run still decides whether
        // this stop's turn has come. The index is not checked.
        stops[static_cast<std::size_t>(i)]->StopDetected(zones[static_cast<std::size_t>(i)]);
    }
    // A stop counts as open only if its object is switched on and its zone is not closed; either
    // one alone is not enough.
    bool StopOpen(int i) const {
        return stops[static_cast<std::size_t>(i)]->gameObject()->activeSelf() &&
               !zones[static_cast<std::size_t>(i)]->closed;
    }
    /// Makes the next hit count however recent the last one was.
    void Hit() {
        // Ten seconds before time zero is at least ten seconds ago at any moment of a run, well
        // beyond the two seconds in which a further hit is free.
        run->lastCollide = -10.0f;
        run->collide();
    }
    classic::SensorScript* sensor() const { return bus->GetComponentInChildren<classic::SensorScript>(true); }

    testing_support::TestWorld world;
    engine::GameObject* bus = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* win = nullptr;
    engine::GameObject* lose = nullptr;
    engine::Text* winGain = nullptr;
    engine::Text* loseGain = nullptr;
    engine::Text* lifeText = nullptr;
    engine::GameObject* loseChild = nullptr;     ///< the `lose` reason's child
    engine::GameObject* timesupChild = nullptr;  ///< the `timesup` reason's child
    classic::StartPointScript* run = nullptr;
    std::vector<classic::BusStopScript*> stops;
    std::vector<classic::BusStopAreaScript*> zones;
};

}  // namespace classic_tests
