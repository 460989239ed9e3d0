#include "app/DriveActions.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/BayApproach.h"
#include "app/ScriptActions.h"
#include "app/ScriptArgs.h"
#include "app/TouchGate.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transcript.h"
#include "engine/Transform.h"
#include "sdk/vehicle/Autopilot.h"
#include "sdk/vehicle/CarController.h"
#include "sdk/vehicle/VehicleSettings.h"

namespace app {

using sdk::Autopilot;
using sdk::CarController;
using sdk::VehicleSettings;

namespace {

using app::ScriptActions;
using app::ScriptArgs;
using app::ScriptStep;

// After its time is up the autopilot still brakes to a stop; a car that cannot be seen to stop (the game is
// paused) is reported where it is after this many more seconds.
constexpr double kStopAllowance = 5.0;
// Metres within which a point on the way counts as passed, and within which the car stops on the last one
// (or passes it, when it cannot stop on it).
constexpr float kWaypointRadius = 1.2f;
constexpr float kStopRadius = 0.2f;
constexpr float kStopPassRadius = 0.4f;

void WriteLine(const std::string& text) {
    engine::Transcript::Write("log", text);
}

// A leg of a drive: points on the way are passed close by; the last one is stopped on, along the line the
// route gives for it.
void StartLeg(Autopilot& autopilot, const engine::Vector3& point, bool last, const engine::Vector3& along,
              double seconds) {
    autopilot.arriveDistance = last ? kStopRadius : kWaypointRadius;
    autopilot.passDistance = last ? kStopPassRadius : kWaypointRadius + 0.5f;
    autopilot.maxSeconds = static_cast<float>(std::max(seconds, 0.0));
    if (last && along.sqrMagnitude() > 0.0f)
        autopilot.BeginAlong(point, along);
    else
        autopilot.Begin(point);
}

// A leg that ended on its point, or close by it, goes on to the next; a collision or the time limit ends
// the drive where it is.
bool Continues(Autopilot::Outcome outcome) {
    return outcome == Autopilot::Outcome::Arrived || outcome == Autopilot::Outcome::Missed;
}

ScriptStep ParseDrive(const ScriptArgs& args) {
    args.Count(3, 3);
    const float throttle = args.FloatIn(0, -1.0f, 1.0f, "THROTTLE");
    const float steer = args.FloatIn(1, -1.0f, 1.0f, "STEER");
    const double seconds = args.Seconds(2, "SECONDS");
    struct State {
        bool begun = false;
        bool told = false;  // the log says the car takes no control
        double deadline = 0.0;
        engine::Vector3 from;  // where the car was when the drive began
        engine::Ref<CarController> car;
    };
    auto state = std::make_shared<State>();
    return [=]() {
        State& s = *state;
        if (!s.begun) {
            // The pedals are on the screen: a full-screen ad over them takes the finger, as it takes a tap.
            TouchGate::RequireOpen();
            s.begun = true;
            s.deadline = ScriptActions::Now() + seconds;
            s.car = VehicleSettings::PlayerVehicle();
            if (!s.car) WriteLine("drive: no player vehicle");
            if (CarController* car = s.car.get()) s.from = car->transform()->position();
        }
        CarController* car = s.car.get();
        if (ScriptActions::Reached(s.deadline)) {
            if (car) {
                car->ClearScriptedInput();
                const engine::Vector3 p = car->transform()->position();
                WriteLine(
                    fmt::format("drive: pedals released at ({:.2f}, {:.2f}, {:.2f}), {:.2f} m from where "
                                "the drive began",
                                p.x, p.y, p.z, engine::Vector3::Distance(p, s.from)));
            }
            return true;
        }
        if (!car) return false;
        if (!TouchGate::Blocker().empty()) {
            // An ad that came up over the pedals lifts the finger until it closes.
            if (car->scripted()) car->ClearScriptedInput();
        } else if (car->canControl) {
            car->SetScriptedInput(throttle, steer);
        } else {
            // The on-screen pedals of a car taken from the player move nothing, and the script's are those.
            if (car->scripted()) car->ClearScriptedInput();
            if (!s.told) WriteLine("drive: the car does not take control; it stays where it is");
            s.told = true;
        }
        return false;
    };
}

ScriptStep ParseDriveTo(const ScriptArgs& args) {
    // drive-to TARGET [MAX_S] [via WAYPOINT ...]
    const std::string name = args.Text(0);
    std::size_t next = 1;
    double limit = 30.0;
    if (args.size() > next && args.Text(next) != "via") limit = args.Seconds(next++, "MAX_S");
    std::vector<std::string> waypoints;
    if (args.size() > next) {
        if (args.Text(next) != "via")
            args.Fail("expected 'via' before the waypoints, not '" + args.Text(next) + "'");
        if (args.size() == next + 1) args.Fail("'via' names no waypoint");
        for (std::size_t i = next + 1; i < args.size(); ++i) waypoints.push_back(args.Text(i));
    }
    struct State {
        bool begun = false;
        bool stopped = false;
        bool routed = false;  // the target's own route has been laid out
        double deadline = 0.0;
        std::vector<engine::Vector3> legs;
        engine::Vector3 along;  // the line the last leg arrives along
        std::size_t leg = 0;
        engine::Ref<Autopilot> autopilot;
        engine::Ref<engine::GameObject> target;
    };
    auto state = std::make_shared<State>();
    return [=]() {
        State& s = *state;
        if (!s.begun) {
            s.begun = true;
            s.target = ScriptActions::RequireObject(name);
            for (const std::string& waypoint : waypoints)
                s.legs.push_back(ScriptActions::RequireObject(waypoint)->transform()->position());
            CarController* car = VehicleSettings::PlayerVehicle();
            if (!car) {
                WriteLine(fmt::format("drive-to {}: no player vehicle", name));
                return true;
            }
            Autopilot* autopilot = car->GetComponent<Autopilot>();
            if (!autopilot) autopilot = car->gameObject()->AddComponent<Autopilot>();
            s.autopilot = autopilot;
            s.deadline = ScriptActions::Now() + limit;
            s.leg = 0;
            if (s.legs.empty()) {
                const BayApproach::Route route = BayApproach::Plan(*s.target, car->transform()->position());
                s.legs = route.points;
                s.along = route.along;
                s.routed = true;
            }
            StartLeg(*autopilot, s.legs[0], s.routed && s.legs.size() == 1, s.along, limit);
        }
        Autopilot* autopilot = s.autopilot.get();
        if (!autopilot) {
            WriteLine(fmt::format("drive-to {}: the vehicle went away", name));
            return true;
        }
        if (!autopilot->finished() && !s.stopped && ScriptActions::Reached(s.deadline)) {
            s.stopped = true;
            autopilot->Stop(Autopilot::Outcome::TimedOut);
        }
        if (autopilot->finished() && !s.stopped && Continues(autopilot->outcome())) {
            if (!s.routed && s.leg < waypoints.size())
                WriteLine(
                    fmt::format("drive-to {}: passed {}, {}", name, waypoints[s.leg], autopilot->Report()));
            if (++s.leg >= s.legs.size() && !s.routed) {
                // The waypoints are behind; the target's route starts where the car now is.
                engine::GameObject* target = s.target.get();
                if (target) {
                    const BayApproach::Route route =
                        BayApproach::Plan(*target, autopilot->transform()->position());
                    s.legs.insert(s.legs.end(), route.points.begin(), route.points.end());
                    s.along = route.along;
                }
                s.routed = true;
            }
            if (s.leg < s.legs.size()) {
                StartLeg(*autopilot, s.legs[s.leg], s.routed && s.leg + 1 == s.legs.size(), s.along,
                         s.deadline - ScriptActions::Now());
                return false;
            }
        }
        if (autopilot->finished() || (s.stopped && ScriptActions::Reached(s.deadline + kStopAllowance))) {
            WriteLine(fmt::format("drive-to {}: {}", name, autopilot->Report()));
            return true;
        }
        return false;
    };
}

}  // namespace

void RegisterDriveActions() {
    ScriptActions::Register("drive", "THROTTLE STEER SECONDS", ParseDrive);
    ScriptActions::Register("drive-to", "NAME_OR_PATH [MAX_S] [via NAME_OR_PATH ...]", ParseDriveTo);
}

}  // namespace app
