#include "app/DriveActions.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/ScriptActions.h"
#include "app/ScriptArgs.h"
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

void WriteLine(const std::string& text) {
    engine::Transcript::Write("log", text);
}

ScriptStep ParseDrive(const ScriptArgs& args) {
    args.Count(3, 3);
    const float throttle = args.FloatIn(0, -1.0f, 1.0f, "THROTTLE");
    const float steer = args.FloatIn(1, -1.0f, 1.0f, "STEER");
    const double seconds = args.Seconds(2, "SECONDS");
    struct State {
        bool begun = false;
        double deadline = 0.0;
        engine::Ref<CarController> car;
    };
    auto state = std::make_shared<State>();
    return [=]() {
        State& s = *state;
        if (!s.begun) {
            s.begun = true;
            s.deadline = ScriptActions::Now() + seconds;
            s.car = VehicleSettings::PlayerVehicle();
            if (!s.car) WriteLine("drive: no player vehicle");
        }
        CarController* car = s.car.get();
        if (ScriptActions::Reached(s.deadline)) {
            if (car) car->ClearScriptedInput();
            return true;
        }
        if (car) car->SetScriptedInput(throttle, steer);
        return false;
    };
}

ScriptStep ParseDriveTo(const ScriptArgs& args) {
    args.Count(1, 2);
    const std::string name = args.Text(0);
    const double limit = args.size() > 1 ? args.Seconds(1, "MAX_S") : 30.0;
    struct State {
        bool begun = false;
        bool stopped = false;
        double deadline = 0.0;
        engine::Ref<Autopilot> autopilot;
    };
    auto state = std::make_shared<State>();
    return [=]() {
        State& s = *state;
        if (!s.begun) {
            s.begun = true;
            engine::GameObject* target = ScriptActions::RequireObject(name);
            CarController* car = VehicleSettings::PlayerVehicle();
            if (!car) {
                WriteLine(fmt::format("drive-to {}: no player vehicle", name));
                return true;
            }
            Autopilot* autopilot = car->GetComponent<Autopilot>();
            if (!autopilot) autopilot = car->gameObject()->AddComponent<Autopilot>();
            autopilot->maxSeconds = static_cast<float>(limit);
            autopilot->Begin(target->transform()->position());
            s.autopilot = autopilot;
            s.deadline = ScriptActions::Now() + limit;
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
    ScriptActions::Register("drive-to", "NAME_OR_PATH [MAX_S]", ParseDriveTo);
}

}  // namespace app
